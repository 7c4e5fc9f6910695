// On the night train home, Catherine rings: Laura has not come back.
#include "directors/Staging.h"
#include "engine/core/TypeRegistry.h"
#include "scenes/SceneDirectorTrainsitionBase.h"

namespace sorvane {
namespace {

// Scripts a train ride that is interrupted by a phone call. InitializeScene prepares Catherine,
// TrainsitionCutscene boards, waits three seconds and starts her call, and the event
// cat-called-about-laura-missing then alights into II5. The two gates turn earlier choices into
// branch numbers for the dialog.
class SceneDirector_II4_II5 : public SceneDirectorTrainsitionBase {
 public:
  SceneDirector_II4_II5()
      : SceneDirectorTrainsitionBase({.id = StorySceneId::II4_II5,
                                      .name = "scenes.II4_II5.name",
                                      .place = "scenes.trainsition.place",
                                      .date = "scenes.II4_II5.date",
                                      .timeOfDay = TimeOfDay::Night}) {
    InstantEvent("cat-called-about-laura-missing", [this] { Alight(StorySceneId::II5); });
    Gate("let-laura-go-to-party", [this] { return gameState->bLetLauraGoToParty ? 1 : 2; });
    // A relationWithCat of 2 or more picks 1 and a value of 1 picks 2, the same threshold that
    // IsWelcomeAtCats uses in II5.
    Gate("standing-with-cat", [this] { return gameState->relationWithCat < 2 ? 2 : 1; });
  }

 private:
  void InitializeScene() override {
    SetHeartRate(90);
    npcCatherine = Cast::Catherine();
    npcCatherine->SetNextDialog(Dialog::II_5_Catherine);
  }

  Routine TrainsitionCutscene() override {
    co_await BoardAndFollowPlayer();
    co_await Seconds(3);
    co_await npcCatherine->StartPhoneCall(true);
  }

  Ref<NpcController> npcCatherine;
};

}  // namespace

void AddSceneDirector_II4_II5(TypeRegistry& types) { types.Add<SceneDirector_II4_II5>(); }

}  // namespace sorvane
