// The day after the church: Dyson is booked if he was arrested, and Moore is questioned if the CDI has him.
#include "directors/Headquarters.h"
#include "directors/Staging.h"
#include "engine/physics/Collider.h"
#include "platform/Achievements.h"

namespace sorvane {
namespace {

// Plays a visit to headquarters whose course depends on two earlier decisions. If Dyson was
// arrested, he arrives on the train and is handed to Holloway before Gary's turn comes; if not,
// the player is sent straight to Gary. After Gary, siding with the agency about the church raid
// ends the scene, while otherwise Moore has to be questioned first. InitializeScene places the
// cast by the same flags that the routines test later, so a change to one branch has to be made in
// both places.
class SceneDirector_III2 : public HeadquartersDirector {
  using Self = SceneDirector_III2;

 public:
  SceneDirector_III2()
      : HeadquartersDirector({.id = StorySceneId::III2,
                              .name = "scenes.III2.name",
                              .place = "scenes.III2.place",
                              .date = "scenes.III2.date"}) {
    SceneEvent(kHeadquarters, &Self::SceneIntro);
    InstantEvent("started-holloway-dialog", [this] { audio->FadeTo(Channel::Music1, 0.3f, 5); });
    SceneEvent("talked-to-holloway", &Self::TalkedToHolloway);
    SceneEvent("started-gary-introduction", &Self::StartedGaryIntroduction);
    SceneEvent("talked-to-gary", &Self::TalkedToGary);
    SceneEvent("mrs-moore-call", &Self::MrsMooreCall);
    InstantEvent("started-moore-interrogation", [this] {
      audio->PlayWithIntro(Channel::Music1, Mx().ac_mx_developments_calm_start, Mx().ac_mx_developments_calm_loop);
    });
    InstantEvent("asked-about-liberators", [this] { CountQuestion(bAskedAboutLiberators); });
    InstantEvent("asked-about-cox", [this] { CountQuestion(bAskedAboutCox); });
    InstantEvent("asked-about-reasons", [this] { CountQuestion(bAskedAboutReasons); });
    // Passes on to the event that TalkedToGary also uses, so both ways out of the scene run
    // through LeaveScene.
    InstantEvent("talked-to-moore", [] { DispatchSceneEvent("transition-to-iii2-2"); });
    SceneEvent("transition-to-iii2-2", &Self::LeaveScene);

    // This gate and attack-status read the same flag with opposite numbering: siding with the
    // agency gives 2 here and 1 there.
    Gate("cooperated-with-cdi-check", [this] { return gameState->bSidedWithAgencyAboutChurchRaid ? 2 : 1; });
    // An arrest gives 1, whatever else is known. Without one, 3 means that the Liberators case was
    // solved and 2 that it was not.
    Gate("check-dyson-status", [this] { return gameState->bArrestedDyson ? 1 : gameState->bSolvedLiberators ? 3 : 2; });
    Gate("attack-status", [this] { return gameState->bSidedWithAgencyAboutChurchRaid ? 1 : 2; });
    // Whoever knows who the Liberators are has one question fewer.
    Gate("check-option-with-moore",
         [this] { return nrOfOptionsWithMoore > (gameState->bSolvedLiberators ? 1 : 2) ? 2 : 1; });
  }

  static void Describe(Type<Self>& type) {
    type.Base<SceneDirectorCommons>();
    type.Field("bAskedAboutLiberators", &Self::bAskedAboutLiberators);
    type.Field("bAskedAboutReasons", &Self::bAskedAboutReasons);
    type.Field("bAskedAboutCox", &Self::bAskedAboutCox);
    type.Field("bLiberatorsSolved", &Self::bLiberatorsSolved);
    type.Field("bHadOptionWithMoore", &Self::bHadOptionWithMoore);
    type.Field("bReadyForEvelynCall", &Self::bReadyForEvelynCall);
    type.Field("bHadEvelynCall", &Self::bHadEvelynCall);
  }

 private:
  void InitializeScene() override {
    SetHeartRate(90);
    SetCollider(kLeftCellDoor, false);
    SetCollider(kRightCellDoor, false);
    // On the agency's side Moore is not placed, and his wife's call is allowed from the start. On
    // the other side the call has to wait until TalkedToGary raises the flag.
    if (gameState->bSidedWithAgencyAboutChurchRaid) {
      bReadyForEvelynCall = true;
    } else {
      PlaceFacingLeft(Cast::Moore(), 1);
      Cast::Moore()->SetNextDialog(Dialog::III_2_Moore_interrogation);
      Cast::Moore()->SitDown();
    }
    bLiberatorsSolved = gameState->bSolvedLiberators;
    PlaceFacingRight(Cast::Gary(), 2);
    Cast::Gary()->SetNextDialog(Dialog::III_2_Gary_introduction);
    TeleportToTarget(Cast::Yeung(), 3);
    Cast::Yeung()->Get<Collider>()->SetEnabled(false);
    TeleportToTarget(Cast::Saito(), 0);
    Cast::Saito()->Get<Collider>()->SetEnabled(false);
    Cast::MrsMoore()->SetNextDialog(Dialog::III_2_Evelyn);
    // Everything below belongs to the handover of Dyson; set-up that both courses need has to stay
    // above this line.
    if (!gameState->bArrestedDyson) return;
    PlaceFacingRight(Cast::Holloway(), 11);
    Cast::Holloway()->SetNextDialog(Dialog::III_2_Holloway);
    PlaceFacingLeft(Cast::CDIAgent1(), 12);
    PlaceFacingLeft(Cast::CDIAgentRG1(), 13);
    PlaceFacingRight(Cast::CDIAgentRG2(), 14);
  }

  Routine SceneIntro() {
    // Dyson is put aboard before the train pulls in, so that he arrives with it.
    if (gameState->bArrestedDyson) co_await PutAboardParkedTrain(Cast::Dyson(), NpcTarget(9));
    // The arrival runs under this handle while the camera and the music start, and it is awaited
    // before anyone is handed over or an objective is set.
    const auto train = PullIntoStation(12, 0);
    co_await NextFrame();
    StartRoutine(ParallelCamera());
    audio->PlayWithIntro(Channel::Music1, Mx().ac_mx_cdihq_intro, Mx().ac_mx_cdihq_loop);
    co_await train;
    if (gameState->bArrestedDyson) {
      co_await HandOverDyson();
    } else {
      objectiveManager->SetLocalizedObjective("objective.talk-to-gary");
    }
    // Turning waits until Dize has stopped, so that it does not interfere with his walk.
    co_await player->WaitForMovement();
    player->LookToTheLeft();
  }

  Routine HandOverDyson() {
    const auto dyson = Cast::Dyson();
    // Without a parent Dyson no longer moves along with the object that carried him, and can take
    // the stairs on his own.
    dyson->object.SetParent(nullptr);
    co_await dyson->WalkDownFrontStairs(10);
    dyson->Sprite()->sortingLayer = "MG/middle";
    dyson->lockRenderLayer = false;
    Cast::Holloway()->LoadAndStartDialog();
  }

  Routine TalkedToHolloway() {
    Cast::Holloway()->SetNextDialog(Dialog::II_8_2_Holloway_final);
    audio->FadeTo(Channel::Music1, 0.6f, 5);
    // Without an arrest SceneIntro has already set this objective.
    if (gameState->bArrestedDyson) objectiveManager->SetLocalizedObjective("objective.talk-to-gary");
    co_await Cast::Holloway()->WalkTo(15);
    Cast::Holloway()->LookToTheLeft();
    achievements->CheckMastermind();
  }

  Routine StartedGaryIntroduction() {
    audio->FadeTo(Channel::Music1, 0.3f, 5);
    co_await NextFrame();
    // The five people below have been brought in for the handover only, so without an arrest there
    // is nobody to move away.
    if (!gameState->bArrestedDyson) co_return;
    for (const auto& npc :
         {Cast::Holloway(), Cast::CDIAgent1(), Cast::CDIAgentRG1(), Cast::CDIAgentRG2(), Cast::Dyson()})
      TeleportToTarget(npc, 8);
  }

  Routine TalkedToGary() {
    Cast::Gary()->SetNextDialog(Dialog::III_2_Gary_1);
    // Moore was not placed on this course, so there is no interrogation to wait for and the scene
    // can end.
    if (gameState->bSidedWithAgencyAboutChurchRaid) {
      DispatchSceneEvent("transition-to-iii2-2");
    } else {
      audio->FadeOutAndStop(Channel::Music1, 5);
      objectiveManager->SetLocalizedObjective("objective.interrogate-moore");
      // InitializeScene switched both cell doors off; only the right one is enabled again, for the
      // interrogation.
      SetCollider(kRightCellDoor, true);
      bReadyForEvelynCall = true;
    }
    co_await NextFrame();
  }

  Routine MrsMooreCall() {
    // The order of the tests matters: the exchange runs only once the call is allowed, so a
    // trigger that comes too early does not use up the single call.
    if (!bReadyForEvelynCall || std::exchange(bHadEvelynCall, true)) co_return;
    Cast::MrsMoore()->StartPhoneCall(true);
    co_await NextFrame();
  }

  // The count decides when check-option-with-moore changes from 1 to 2. With the Liberators solved
  // the second question does it, since 2 > 1; unsolved, it takes the third, since 3 > 2.
  void CountQuestion(bool& asked) {
    asked = bHadOptionWithMoore = true;
    ++nrOfOptionsWithMoore;
  }

  Routine LeaveScene() {
    objectiveManager->RemoveAllObjectives();
    co_await NextFrame();
    AddCutsceneMarker();
    StartSceneTransition(StorySceneId::III2_2, true);
    co_await NextFrame();
  }

  bool bAskedAboutLiberators = false, bAskedAboutReasons = false, bAskedAboutCox = false, bHadOptionWithMoore = false;
  bool bLiberatorsSolved = false;
  int nrOfOptionsWithMoore = 0;
  bool bReadyForEvelynCall = false, bHadEvelynCall = false;
};

}  // namespace

void AddSceneDirector_III2(TypeRegistry& types) { types.Add<SceneDirector_III2>(); }

}  // namespace sorvane
