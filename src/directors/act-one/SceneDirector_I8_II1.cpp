// The ride home that ends the first act: a picture, and what Dize makes of the plaza.
#include "dialogs/VoiceoverSchedule.h"
#include "directors/Staging.h"
#include "platform/Achievements.h"
#include "scenes/SceneDirectorTrainsitionBase.h"

namespace sorvane {
namespace {

// Shows the train picture with a monologue on top and then moves on to the second act.
// TrainsitionCutscene checks the achievements, waits for the boarding and dispatches the event
// that starts TrainCutscene. The monologue has a fixed beginning and end around one clip, which
// depends on the verdict that the plaza scene left in the game state.
class SceneDirector_I8_II1 : public SceneDirectorTrainsitionBase {
 public:
  SceneDirector_I8_II1()
      : SceneDirectorTrainsitionBase({.id = StorySceneId::I8_II1,
                                      .name = "scenes.I8_II1.name",
                                      .place = "scenes.trainsition.place",
                                      .date = "scenes.I8_II1.date",
                                      .timeOfDay = TimeOfDay::Day}) {
    SceneEvent("train-cutscene", &SceneDirector_I8_II1::TrainCutscene);
  }

 private:
  void InitializeScene() override { SetHeartRate(80); }

  Routine TrainsitionCutscene() override {
    achievements->CheckJorusPlaza();
    achievements->CheckSniper();
    co_await BoardAndFollowPlayer();
    DispatchSceneEvent("train-cutscene");
    // Not the length of the picture: TrainCutscene runs as an event of its own and goes on after
    // this wait is over. Its fixed pauses alone come to 16 seconds.
    co_await Seconds(11);
  }

  Routine TrainCutscene() {
    AddCutsceneMarker();
    const auto fading = Fading::Instance();
    SetHud(false);
    co_await FadeToBlack();
    co_await Seconds(1);
    audio->PlayWithIntro(Channel::Music1, Mx().ac_mx_afterthestorm_intro, Mx().ac_mx_afterthestorm_loop, 0.8f);
    co_await Seconds(2);
    camera->StartCutscene("train");
    co_await fading->FadeInPictureCo();
    co_await Seconds(10);

    // Both choices are members of the voiceover pack, so the reference binds to the chosen one
    // without a copy.
    const auto& verdict = gameState->bSolvedBannysMurdererCorrectly ? Vo().i8_ii1_solved_bannys_murderer
                                                                    : Vo().i8_ii1_didnt_solve_bannys_murderer;
    VoiceoverSchedule monologue;
    monologue.AddClip(Vo().i8_ii1_start)
        .AddPause()
        .AddPause()
        .AddClip(verdict)
        .AddPause()
        .AddPause()
        .AddClip(Vo().i8_ii1_end);
    co_await audio->PlayVoiceoverSchedule(monologue);
    co_await Seconds(3);

    // Music and picture fade over the same six seconds. Only the picture is awaited.
    audio->FadeOutAndStop(Channel::Music1, 6);
    co_await fading->FadeOutPictureCustomDurationCo(6, false);
    SetHud(true);
    camera->EndCutscene();
    StartSceneTransition(StorySceneId::II1_1, true);
  }
};

}  // namespace

void AddSceneDirector_I8_II1(TypeRegistry& types) { types.Add<SceneDirector_I8_II1>(); }

}  // namespace sorvane
