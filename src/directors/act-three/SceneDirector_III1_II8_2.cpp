// Dyson, found out, has one train ride in which to talk Dize out of arresting him.
#include "directors/Staging.h"
#include "scenes/SceneDirectorTrainsitionBase.h"

namespace sorvane {
namespace {

// Stages a conversation on a train: the cutscene starts Dyson's dialogue, and the events it can
// raise move the two characters, count the questions and record whether he is arrested. The
// verdict is kept in gameState, where later scenes can read it, while the question flags and their
// counter stay in this class. When the dialogue is over, the next scene is chosen by Moore's
// motive and not by the verdict.
class SceneDirector_III1_II8_2 : public SceneDirectorTrainsitionBase {
 public:
  SceneDirector_III1_II8_2()
      : SceneDirectorTrainsitionBase({.id = StorySceneId::III1_II8_2,
                                      .name = "scenes.III_1_II8_2.name",
                                      .place = "scenes.trainsition.place",
                                      .date = "scenes.III_1_II8_2.date",
                                      .timeOfDay = TimeOfDay::Evening}) {
    // The handlers reach Dyson through the director when they fire, because InitializeScene fills
    // npcDyson only after they have been registered.
    SceneEvent("dyson-walk-away", [this] { return Await(npcDyson->WalkTo(3)); });
    InstantEvent("dyson-turn-back-around", [this] { npcDyson->LookToTheRight(); });
    SceneEvent("dyson-come-closer", [this] { return Await(npcDyson->WalkTo(1)); });
    SceneEvent("dize-sit-down", [this] { return Await(player->SitDownFront()); });
    SceneEvent("dize-stand-back-up", [this] { return Await(player->StandUpFront()); });
    InstantEvent("arrested-dyson", [this] { gameState->bArrestedDyson = true; });
    // Written as an explicit false, so this outcome also overrides an arrest recorded earlier.
    InstantEvent("didnt-arrest-dyson", [this] { gameState->bArrestedDyson = false; });
    InstantEvent("asked-about-cox", [this] { Ask(bAskedAboutCox); });
    InstantEvent("asked-about-agency", [this] { Ask(bAskedAboutAgency); });
    SceneEvent("dialog-with-dyson-over", &SceneDirector_III1_II8_2::DialogWithDysonOver);
    // Both questions feed one counter: after one of them it is 1 and the gate gives 1, after both
    // it is 2 and the gate gives 2.
    Gate("option-with-cox-left", [this] { return nrOfOptionsWithCox < 2 ? 1 : 2; });
    Gate("arrested-dyson", [this] { return gameState->bArrestedDyson ? 1 : 2; });
  }

  static void Describe(Type<SceneDirector_III1_II8_2>& type) {
    type.Base<SceneDirectorCommons>();
    type.Field("bAskedAboutAgency", &SceneDirector_III1_II8_2::bAskedAboutAgency);
    type.Field("bAskedAboutCox", &SceneDirector_III1_II8_2::bAskedAboutCox);
  }

 private:
  void InitializeScene() override {
    SetHeartRate(102);
    npcDyson = Cast::Dyson();
    npcDyson->SetNextDialog(Dialog::III_2_Dyson_interrogation);
    TeleportToTarget(npcDyson, 1);
  }

  Routine TrainsitionCutscene() override {
    OpeningCutscene(NpcTarget(0), 0);
    player->LookToTheLeft();
    co_await NextFrame();
    // The camera jumps to the player and the close zoom before it starts to follow, so following
    // begins from the right framing.
    camera->BeginSchedule()
        .SkipToPlayer()
        .AndSimultaneously()
        .SkipToZoomLevel(ZoomLevel::Close)
        .AndAfterwards()
        .FollowPlayer(true)
        .Execute();
    audio->PlayWithIntro(Channel::Music1, Mx().ac_mx_jorusplaza_start, Mx().ac_mx_jorusplaza_waiting, 0.75f);
    AddCutsceneMarker();
    co_await Seconds(1);
    npcDyson->LoadAndStartDialog();
  }

  void Ask(bool& question) {
    question = true;
    ++nrOfOptionsWithCox;
  }

  Routine DialogWithDysonOver() {
    AddCutsceneMarker();
    player->Stop();
    co_await NextFrame();
    StartSceneTransition(gameState->bSolvedMooresMotiveCorrectly ? StorySceneId::III2 : StorySceneId::II8_2, true);
  }

  Ref<NpcController> npcDyson;
  bool bAskedAboutAgency = false;
  bool bAskedAboutCox = false;
  int nrOfOptionsWithCox = 0;
};

}  // namespace

void AddSceneDirector_III1_II8_2(TypeRegistry& types) { types.Add<SceneDirector_III1_II8_2>(); }

}  // namespace sorvane
