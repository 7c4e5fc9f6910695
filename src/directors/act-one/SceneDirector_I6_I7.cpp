// On the way to headquarters, the bartender whom Dize has protected rings to pay him back.
#include "directors/Staging.h"
#include "scenes/SceneDirectorTrainsitionBase.h"

namespace sorvane {
namespace {

// Plays a train ride with one phone call in it: boarding, a pause, the bartender's call, and the
// arrival at I7 once the event that closes the call comes in.
class SceneDirector_I6_I7 : public SceneDirectorTrainsitionBase {
 public:
  SceneDirector_I6_I7()
      : SceneDirectorTrainsitionBase({.id = StorySceneId::I6_I7,
                                      .name = "scenes.I6_I7.name",
                                      .place = "scenes.trainsition.place",
                                      .date = "scenes.I6_I7.date",
                                      .timeOfDay = TimeOfDay::Night}) {
    SceneEvent("bartender-call-over", &SceneDirector_I6_I7::BartenderCallOver);
    // Reads the payment for Ed's berth made in I6_3: 1 if paid, 2 if not.
    Gate("got-ed-info", [this] { return gameState->bPayedForEdsSpot ? 1 : 2; });
  }

 private:
  void InitializeScene() override {
    SetHeartRate(80);
    npcBartender = Cast::Bartender();
    npcBartender->SetNextDialog(Dialog::I_6_I_7_Bartender);
  }

  Routine TrainsitionCutscene() override {
    co_await BoardAndFollowPlayer();
    co_await Seconds(3);
    npcBartender->StartPhoneCall(true);
  }

  // TrainsitionCutscene stops at starting the call and never alights itself, so the ride depends
  // on this event to reach I7.
  Routine BartenderCallOver() {
    co_await Seconds(3);
    Alight(StorySceneId::I7);
  }

  Ref<NpcController> npcBartender;
};

}  // namespace

void AddSceneDirector_I6_I7(TypeRegistry& types) { types.Add<SceneDirector_I6_I7>(); }

}  // namespace sorvane
