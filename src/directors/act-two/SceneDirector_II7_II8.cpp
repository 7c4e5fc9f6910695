// The ride to the church for a Dize who has told the agency where the bomb is. Its music plays on into the raid.
#include "directors/Staging.h"
#include "engine/core/TypeRegistry.h"
#include "scenes/SceneDirectorTrainsitionBase.h"

namespace sorvane {
namespace {

class SceneDirector_II7_II8 : public SceneDirectorTrainsitionBase {
 public:
  SceneDirector_II7_II8()
      : SceneDirectorTrainsitionBase({.id = StorySceneId::II7_II8,
                                      .name = "scenes.II7_II8.name",
                                      .place = "scenes.trainsition.place",
                                      .date = "scenes.II7_II8.date",
                                      .timeOfDay = TimeOfDay::Night}) {}

 private:
  void InitializeScene() override { SetHeartRate(90); }

  Routine TrainsitionCutscene() override {
    SetHeartRate(102);
    co_await BoardAndFollowPlayer();
    audio->PlayWithIntro(Channel::Layer1, Mx().ac_mx_attack_start_intro, Mx().ac_mx_attack_start_loop);
    audio->Play(Channel::Layer2, Mx().ac_mx_attack_intense_loop, 0.f);
    co_await Seconds(3);
    if (gameState->bSolvedMooresMotiveCorrectly && gameState->bSidedWithAgencyAboutChurchRaid) {
      co_await audio->PlayVoiceover(Vo().ii7_ii8_sided_with_agency);
    } else {
      co_await Seconds(5);
    }
    Alight(StorySceneId::II8, false);
    co_await NextFrame();
  }
};

}  // namespace

void AddSceneDirector_II7_II8(TypeRegistry& types) { types.Add<SceneDirector_II7_II8>(); }

}  // namespace sorvane
