// On the way to the handover, Dize reads the data and rings a reporter.
#include "directors/act-three/ReadingTheData.h"
#include "platform/Achievements.h"
#include "scenes/SceneDirectorTrainsitionBase.h"

namespace sorvane {
namespace {

// Plays the night ride on the train that leads up to the last scenes. The cutscene brings the
// player aboard, lets the data be read under a monologue and then dispatches dize-call-press;
// InitializeScene has set the reporter's dialog by then. Once press-call-over comes in, two flags
// in gameState decide which scene follows.
class SceneDirector_III2_III34 : public SceneDirectorTrainsitionBase {
 public:
  SceneDirector_III2_III34()
      : SceneDirectorTrainsitionBase({.id = StorySceneId::III2_III34,
                                      .name = "scenes.III2_III34.name",
                                      .place = "scenes.trainsition.place",
                                      .date = "scenes.III2_III34.date",
                                      .timeOfDay = TimeOfDay::Night}) {
    InstantEvent("dize-call-press", [this] { CallReporter(*audio); });
    InstantEvent("leak-data", [this] {
      gameState->bLeakedData = true;
      achievements->UnlockDataLeaked();
    });
    InstantEvent("didnt-leak-data", [this] { achievements->UnlockDataHidden(); });
    SceneEvent("press-call-over", &SceneDirector_III2_III34::PressCallOver);
  }

 private:
  void InitializeScene() override {
    SetHeartRate(103);
    Cast::Reporter()->SetNextDialog(Dialog::III_2_III_3_4_Reporter);
  }

  Routine TrainsitionCutscene() override {
    co_await BoardAndFollowPlayer();
    AddCutsceneMarker();
    StartDataMusic(*audio, Mx());
    player->Stop();
    co_await player->TakeOutCell();

    // Started here but awaited only after ReadThenSitDown, so the zoom and the sitting down play
    // under the voice, and the call waits for whichever ends last.
    const AwaitableRoutine monologue = audio->PlayVoiceover(Vo().iii2_iii34_data_monolog);
    co_await Seconds(1);
    CloseInOn(1, 120);
    co_await ReadThenSitDown(player, 2);
    co_await monologue;

    DispatchSceneEvent("dize-call-press");
    RemoveCutsceneMarker();
  }

  Routine PressCallOver() {
    co_await Seconds(2);
    // III4 needs both conditions: a successful hack with bSidedWithAgencyAboutData set still goes
    // to III3, as does a failed hack.
    Alight(gameState->bSuccessfulHack && !gameState->bSidedWithAgencyAboutData ? StorySceneId::III4
                                                                               : StorySceneId::III3);
  }
};

}  // namespace

void AddSceneDirector_III2_III34(TypeRegistry& types) { types.Add<SceneDirector_III2_III34>(); }

}  // namespace sorvane
