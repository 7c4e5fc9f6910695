// The Lower Precinct, second part: Dize frees Lila, and learns from Thompson or Sheila what Zora holds over the chief.
#include "dialogs/VoiceoverPack.h"
#include "directors/act-one/LowerPrecinctDirector.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "investigation/ObjectiveArrow.h"
#include "scenes/SceneEventDispatcher.h"

namespace sorvane {
namespace {

// The worker is looked up by name in DrawWorkerAt and again in WorkerPackUp, so both use this
// constant.
constexpr char kWorker[] = "LP Stairs Worker";
constexpr char kFamilyDoor[] = "FamilyApartmentDoor";

// Layer and order are set together, because an order only ranks sprites within their own layer.
void DrawWorkerAt(SortingLayer layer, int order) {
  const auto sprite = Named(kWorker).Get<SpriteRenderer>();
  sprite->sortingLayer = layer;
  sprite->sortingOrder = order;
}

// Kept apart from LilaSitDown so the stool can vanish while she is still sitting down, without
// holding up that movement.
Routine StoolDisappears() {
  co_await Seconds(0.1);
  Named("Lila stool").Destroy();
}

// Carries on where the first part stopped: finding Lila leads to Thompson, and what Dize promises
// him decides whether Sheila comes into it. Flags mark the branch and let the triggers that can
// fire early or twice return without effect. Every branch passes through one inner monologue and
// sets bFinishedThompsonLine, which lets Gary wrap up, and that in turn opens the way to I6_3.
// Cutscene markers are nested, and some are left by one routine for another to remove.
class SceneDirector_I6_2 final : public LowerPrecinctDirector {
  using Self = SceneDirector_I6_2;

 public:
  // The place text is taken from the first part, while name and date have their own.
  SceneDirector_I6_2()
      : LowerPrecinctDirector(StorySceneId::I6_2, "scenes.I6_2.name", "scenes.I6_1.place", "scenes.I6_2.date") {
    SceneEvent(kEngineScene, &Self::SceneIntro);
    SceneEvent("investigated-floor-plan-0", [this] { return ShowFloorPlan(0); });
    SceneEvent("investigated-floor-plan-2", [this] { return ShowFloorPlan(3); });
    SceneEvent("investigated-floor-plan-5", [this] { return ShowFloorPlan(1); });
    // The number passed differs from the one in the event's name: 0, 2, 5 and 7 become 0, 3, 1 and
    // 2.
    SceneEvent("investigated-floor-plan-7", [this] { return ShowFloorPlan(2); });

    SceneEvent("open-lilas-apartment", &Self::OpenLilasApartment);
    SceneEvent("dize-undo-restraints", &Self::DizeUndoRestraints);
    SceneEvent("fade-out-thrill-music", &Self::FadeOutThrillMusic);
    SceneEvent("lila-sit-down", &Self::LilaSitDown);
    SceneEvent("dize-give-lila-water", &Self::DizeGiveLilaWater);
    SceneEvent("lila-drink", &Self::LilaDrink);
    InstantEvent("asked-why-it-happened", [this] { bAskedWhyItHappened = true; });
    InstantEvent("asked-when-it-happened", [this] { bAskedWhenItHappened = true; });
    SceneEvent("dize-call-medics-for-lila", &Self::DizeCallMedicsForLila);
    SceneEvent("gary-arrives", &Self::GaryArrives);
    InstantEvent("lila-talk-over", [this] { LilaTalkOver(); });

    SceneEvent("worker-pack-up", &Self::WorkerPackUp);
    // These two move the worker between a wall layer and the one the second event names, with a
    // high order there.
    InstantEvent("move-worker-render-order-down", [] { DrawWorkerAt("MG/middlewall", 10); });
    InstantEvent("move-worker-render-order-up", [] { DrawWorkerAt("MG/middle", 2000); });
    SceneEvent("start-investigation-music", &Self::StartInvestigationMusic);
    SceneEvent("start-escort-agency-music", &Self::StartEscortAgencyMusic);

    InstantEvent("promised-to-help-thompson", [this] { bPromisedToHelpThompson = true; });
    SceneEvent("thompson-show-contract", &Self::ThompsonShowContract);
    InstantEvent("first-talk-with-thompson-over", [this] { FirstTalkWithThompsonOver(); });
    InstantEvent("final-talk-with-thompson-over", [this] { FinalTalkWithThompsonOver(); });
    InstantEvent("set-sheila-objective", [this] { SetSheilaObjective(); });
    SceneEvent("unlocked-family-apartment", &Self::UnlockedFamilyApartment);
    SceneEvent("sheila-comes-out", &Self::SheilaComesOut);
    SceneEvent("antoni-goes-inside", &Self::AntoniGoesInside);
    // One assignment fills two flags: the local one steers Thompson's dialogs here, the other goes
    // into gameState.
    InstantEvent("helped-sheila", [this] { bHelpedSheila = gameState->bProtectedSheila = true; });
    SceneEvent("conversation-with-sheila-over", &Self::ConversationWithSheilaOver);
    SceneEvent("campbell-inner-monologue-after-thompson", &Self::CampbellInnerMonologueAfterThompson);
    SceneEvent("campbell-inner-monologue-after-sheila", &Self::CampbellInnerMonologue);

    InstantEvent("ready-for-gary-wrap-up", [this] { ReadyForGaryWrapUp(); });
    InstantEvent("told-gary-about-chief", [this] { gameState->bToldGaryAboutChief = true; });
    // Keeping quiet also earns a point of standing, added each time the event fires.
    InstantEvent("didnt-tell-gary-about-chief", [this] {
      gameState->bToldGaryAboutChief = false;
      ++gameState->standingWithChief;
    });
    SceneEvent("wrapped-up-with-gary", &Self::WrappedUpWithGary);
    InstantEvent("update-train-objective",
                 [this] { objectiveManager->SetLocalizedObjective("objective.enter-train"); });
    SceneEvent("transition-to-third-part", &Self::TransitionToThirdPart);

    // Number 1 asks about "when" and number 2 about "why", the reverse of the order in which the
    // two flags are registered above.
    Gate("questioning-lila-1", [this] {
      Log::Info("asked when it happend{}", bAskedWhenItHappened ? "True" : "False");
      return bAskedWhenItHappened ? 1 : 2;
    });
    Gate("questioning-lila-2", [this] { return bAskedWhyItHappened ? 1 : 2; });
    Gate("talked-to-sheila", [this] { return gameState->bTalkedToSheila ? 1 : 2; });
  }

  static void Describe(Type<Self>& type) {
    type.Base<SceneDirectorCommons>();
    type.Field("bPlayingInvestigationMusic", &Self::bPlayingInvestigationMusic);
    type.Field("bPlayingEscortAgencyMusic", &Self::bPlayingEscortAgencyMusic);
    type.Field("bFirstEnteredEscortAgency", &Self::bFirstEnteredEscortAgency);
    type.Field("bWrappedUpLevel", &Self::bWrappedUpLevel);
    type.Field("bReachedThirdPart", &Self::bReachedThirdPart);
    type.Field("bFoundLila", &Self::bFoundLila);
    type.Field("bAskedWhyItHappened", &Self::bAskedWhyItHappened);
    type.Field("bAskedWhenItHappened", &Self::bAskedWhenItHappened);
    type.Field("bPromisedToHelpThompson", &Self::bPromisedToHelpThompson);
    type.Field("bHelpedSheila", &Self::bHelpedSheila);
    type.Field("bFinishedThompsonLine", &Self::bFinishedThompsonLine);
    type.Field("bWorkerPackedUp", &Self::bWorkerPackedUp);
  }

 private:
  // Rebuilds what the first part left behind, such as the open hideout and its stairs, and then
  // sets up the residents.
  void InitializeScene() override {
    SetHeartRate(89);
    npcOfficerMarquez = Cast::OfficerMarquez();
    PlaceFacingLeft(npcOfficerMarquez, 5);
    npcOfficerMarquez->SetNextDialog(Dialog::I_6_Marquez_final);
    npcOfficerBlack = Cast::OfficerBlack();
    PlaceFacingRight(npcOfficerBlack, 6);
    npcOfficerBlack->Get<Collider>()->SetEnabled(false);
    npcGrindel = Cast::Grindel();
    PlaceFacingRight(npcGrindel, 4);
    npcGrindel->SetNextDialog(Dialog::I_6_Grindel_final);
    npcGary = Cast::Gary();
    npcGary->SetNextDialog(Dialog::I_6_Gary_key_waiting);
    TeleportToTarget(npcGary, 27);
    // The first part had him take it out to look at the plan.
    npcGary->PutAwayCell();
    OpenHideoutDoor();
    Named("Middleground", "Zora hideout stairs").SetActive(true);

    npcLila = Cast::Lila();
    TeleportToTarget(npcLila, 23);
    // She stays tied until DizeUndoRestraints.
    npcLila->BeTiedUp();
    npcLila->SetNextDialog(Dialog::I_6_Lila_found);
    npcThompson = Cast::Thompson();
    npcThompson->SetNextDialog(Dialog::I_6_Thompson_waiting_1);
    PlaceFacingRight(npcThompson, 24);
    npcSheila = Cast::Sheila();
    PlaceFacingLeft(npcSheila, 15);
    npcAntoni = Cast::Antoni();
    // Antoni opens the door, so the first meeting with Sheila hangs on him;
    // UnlockedFamilyApartment starts it through him.
    npcAntoni->SetNextDialog(Dialog::I_6_Sheila_first_meeting);
    PlaceFacingLeft(npcAntoni, 25);
    DispatchSceneEvent("set-up-apartment-doors");
  }

  Routine SceneIntro() {
    OpeningCutscene(NpcTarget(26), 3);
    player->LookToTheRight();
    co_await NextFrame();
    OpenOnPlayer();
    co_await NextFrame();
    objectiveManager->SetLocalizedObjective("objective.find-apartment");
    OpenHideoutDoor();
    PlayPrecinctMusicIfSilent();
    audio->PlayVoiceover(Vo().i6_2_about_grindel);
  }

  // --- Lila

  Routine OpenLilasApartment() {
    // Lets WorkerPackUp run from now on.
    bFoundLila = true;
    SetHeartRate(109);
    Object& door = Named("LilasDoor");
    // Just the sprite and collider go off, not the door object itself, because child 0 has to
    // appear under it and would stay hidden beneath an inactive parent.
    door.Get<SpriteRenderer>()->SetEnabled(false);
    door.Get<Collider>()->SetEnabled(false);
    door.Child(0).SetActive(true);
    co_await NextFrame();
    audio->FadeOutAndStop(Channel::Music1, 1);
    // Kept in step with the fade above. Left true, StartInvestigationMusic would skip its fade and
    // not bring Music1 back.
    bPlayingInvestigationMusic = false;
    audio->PlayWithIntro(Channel::Music2, Mx().ac_mx_attack_start_intro, Mx().ac_mx_attack_start_loop, 0.8f);
    Named("Middleground", "ApartmentDoorNPCs").SetActive(false);
    AddCutsceneMarker();
    player->Stop();

    // While kinematic, the body isn't pushed by physics, so the scripted walk sets the path alone.
    // It must be switched back straight after, as the second walk below does too, or the player
    // would remain kinematic.
    player->PlayerRigid->isKinematic = true;
    co_await player->WalkUpFrontStairs(18);
    player->PlayerRigid->isKinematic = false;
    player->Stop();
    co_await NextFrame();
    player->LookToTheLeft();
    // Not awaited: she talks while Dize draws his gun and looks around.
    npcLila->LoadAndStartDialog();
    co_await player->DrawGun();
    co_await Seconds(2);
    player->LookToTheRight();
    co_await Seconds(1);

    player->PlayerRigid->isKinematic = true;
    co_await player->WalkWithGunTo(9, 0.75f);
    player->PlayerRigid->isKinematic = false;
    player->LookToTheLeft();
    co_await Seconds(2);
    // Holstering isn't awaited; the half second below gives it a start before he walks on.
    player->HolsterGun();
    co_await Seconds(0.5);
    co_await player->WalkTo(8);
    player->Stop();
    RemoveCutsceneMarker();
  }

  Routine DizeUndoRestraints() {
    player->UndoRestraints();
    // Only Lila's side is awaited, so the music event goes out once she is free, whatever Dize's
    // movement is still doing.
    co_await npcLila->Untie();
    DispatchSceneEvent("fade-out-thrill-music");
  }

  Routine FadeOutThrillMusic() {
    co_await Seconds(8);
    audio->FadeOutAndStop(Channel::Music2, 6);
  }

  Routine LilaSitDown() {
    npcLila->LookToTheLeft();
    // Started first, since the line below waits until she is seated.
    StartRoutine(StoolDisappears());
    co_await npcLila->SitDown();
  }

  Routine DizeGiveLilaWater() {
    // Giving and taking have to overlap, so Dize's side runs on its own while Lila's is awaited.
    // He may still be walking away when she starts to drink.
    StartRoutine(GiveWaterAndWalkOver());
    co_await npcLila->TakeWater();
    co_await Seconds(0.5);
    DispatchSceneEvent("lila-drink");
  }

  Routine GiveWaterAndWalkOver() {
    co_await player->GiveWater();
    co_await Seconds(1);
    co_await player->WalkTo(52);
    player->LookToTheLeft();
  }

  Routine LilaDrink() {
    // One sip at once and one after each pause makes nine. The pauses add up to 5 + 10 + 6 × 15 =
    // 105 seconds, not counting the sips, which are awaited.
    static constexpr int kSecondsBetweenSips[] = {5, 10, 15, 15, 15, 15, 15, 15};
    co_await npcLila->DrinkWater();
    for (const int pause : kSecondsBetweenSips) {
      co_await Seconds(pause);
      co_await npcLila->DrinkWater();
    }
  }

  Routine DizeCallMedicsForLila() {
    player->TakeOutCell();
    // Neither gesture is awaited, so this pause is the whole length of the call.
    co_await Seconds(3);
    player->PutAwayCell();
  }

  Routine GaryArrives() {
    TeleportToTarget(npcGary, 11);
    npcGary->SetNextDialog(Dialog::I_6_Gary_waiting_1);
    co_await npcGary->WalkToMultiple({12, 18, 28});
    // Gary may arrive in the middle of the talk; the new objective is held back until Lila has
    // finished.
    co_await WaitForDialog(npcLila);
    objectiveManager->SetLocalizedObjective("objective.find-lilas-boss");
  }

  void LilaTalkOver() {
    SetHeartRate(99);
    objectiveManager->SetLocalizedObjective("objective.find-lilas-boss");
    npcLila->SetNextDialog(Dialog::I_6_Lila_final);
    // Until now Thompson had just his waiting dialog, so finding Lila has to come first.
    npcThompson->SetNextDialog(Dialog::I_6_Thompson);
    PlayPrecinctMusic();
  }

  // --- The way to Thompson's

  Routine WorkerPackUp() {
    // Before Lila is found the trigger does nothing and leaves the flag alone, so it still works
    // later.
    if (!bFoundLila || bWorkerPackedUp) co_return;
    // At once: the player's walk may touch the trigger again.
    bWorkerPackedUp = true;
    AddCutsceneMarker();
    player->WalkTo(55);
    player->LookToTheLeft();
    // Execute doesn't wait, so the pan runs while the worker packs up.
    camera->BeginSchedule().PanSmoothWithDuration(5, 3).Execute();
    co_await Seconds(1);
    Named(kWorker).Get<Animator>()->SetBool("pack-up", true);
    // Leaves the pack-up animation time to play before the worker vanishes and the stairs change.
    co_await Seconds(8);
    Named(kWorker).Get<SpriteRenderer>()->SetEnabled(false);
    Named("Broken Stairs").Child(0).SetActive(true);
    camera->BeginSchedule().FollowPlayer(true).Execute();
    RemoveCutsceneMarker();
  }

  Routine StartInvestigationMusic() {
    // The two flags exclude each other, so walking about in the same area starts no new fade.
    // Music1 rises to 0.7 a moment before Music2 sinks to 0, which avoids a gap.
    if (!bPlayingInvestigationMusic) {
      audio->FadeTo(Channel::Music1, 0.7f, 1);
      co_await Seconds(0.1);
      audio->FadeTo(Channel::Music2, 0, 1);
      bPlayingInvestigationMusic = true;
      bPlayingEscortAgencyMusic = false;
    }
    co_await NextFrame();
  }

  Routine StartEscortAgencyMusic() {
    // The track is started on the first visit only; later visits just raise its volume again. The
    // second flag below guards the fade, this one the start.
    if (!std::exchange(bFirstEnteredEscortAgency, true)) audio->Play(Channel::Music2, Mx().ac_mx_scene1_noirette_i);
    if (!std::exchange(bPlayingEscortAgencyMusic, true)) {
      bPlayingInvestigationMusic = false;
      audio->FadeTo(Channel::Music2, 0.3f, 1);
      co_await Seconds(0.1);
      audio->FadeTo(Channel::Music1, 0, 1);
    }
    co_await NextFrame();
  }

  // --- Thompson and Sheila

  Routine ThompsonShowContract() { co_await npcThompson->KneelExamine(); }

  // With a promise the story goes on to Sheila. Without one Thompson's line ends here, and the
  // monologue comes at once.
  void FirstTalkWithThompsonOver() {
    if (bPromisedToHelpThompson) {
      npcThompson->SetNextDialog(Dialog::I_6_Thompson_waiting_promised_to_help);
      DispatchSceneEvent("set-sheila-objective");
    } else {
      npcThompson->SetNextDialog(Dialog::I_6_Thompson_final_didnt_help);
      DispatchSceneEvent("campbell-inner-monologue-after-thompson");
      bFinishedThompsonLine = true;
    }
  }

  // If Sheila was helped, the monologue has already followed the talk with her, so it's left out
  // here. Together with FirstTalkWithThompsonOver this gives one monologue on every branch.
  void FinalTalkWithThompsonOver() {
    if (bHelpedSheila) {
      npcThompson->SetNextDialog(Dialog::I_6_Thompson_final_didnt_help);
    } else {
      npcThompson->SetNextDialog(Dialog::I_6_Thompson_final_helped_him);
      DispatchSceneEvent("campbell-inner-monologue-after-thompson");
    }
    // The condition that ReadyForGaryWrapUp waits for.
    bFinishedThompsonLine = true;
    objectiveManager->SetLocalizedObjective("objective.talk-to-gary");
  }

  void SetSheilaObjective() {
    SetHeartRate(91);
    objectiveManager->SetLocalizedObjective("objective.go-to-sheila");
    // The arrow may be inactive before this point, so the search has to include inactive objects.
    FindEvenInactive<ObjectiveArrow>()->object.SetActive(true);
  }

  Routine UnlockedFamilyApartment() {
    // The door counts only after the promise, and only once.
    if (!bPromisedToHelpThompson || gameState->bTalkedToSheila) co_return;
    // This marker stays until the conversation is over.
    AddCutsceneMarker();
    ZoomAndFollowPlayer(ZoomLevel::Close, 6);
    // Set before the first wait, so a second trigger during the walk to the door is turned away
    // above.
    gameState->bTalkedToSheila = true;
    Named(kFamilyDoor).Get<Animator>()->SetBool("DoorIsOpen", true);
    // A second marker on top of the first. This one is removed at the end of the routine, the
    // first by ConversationWithSheilaOver.
    AddCutsceneMarker();
    co_await NextFrame();
    co_await player->WalkTo(10);
    player->LookToTheRight();
    // Moves the door to another layer while it stands open; ConversationWithSheilaOver puts it on
    // "MG/frontwall" again when it closes.
    Named(kFamilyDoor).Get<SpriteRenderer>()->sortingLayer = "MG/middlewall";
    co_await Seconds(1);
    npcAntoni->LoadAndStartDialog();
    // Lowered for the talk and raised to 0.7 again afterwards.
    audio->FadeTo(Channel::Music1, 0.3f, 1);
    RemoveCutsceneMarker();
  }

  Routine SheilaComesOut() {
    co_await npcSheila->WalkTo(14);
    npcSheila->LookToTheRight();
  }

  Routine AntoniGoesInside() {
    co_await Seconds(2);
    co_await npcAntoni->WalkTo(13);
  }

  Routine ConversationWithSheilaOver() {
    AddCutsceneMarker();
    ZoomAndFollowPlayer(ZoomLevel::Normal, 3);
    npcSheila->SetNextDialog(Dialog::I_6_Sheila_final);
    gameState->bTalkedToSheila = true;
    // Awaited, so the door doesn't close until she is back at 15, where she started.
    co_await npcSheila->WalkTo(15);
    Named(kFamilyDoor).Get<Animator>()->SetBool("DoorIsOpen", false);
    Named(kFamilyDoor).Get<SpriteRenderer>()->sortingLayer = "MG/frontwall";
    player->LookToTheLeft();
    RemoveCutsceneMarker();
    audio->FadeTo(Channel::Music1, 0.7f, 1);
    if (bHelpedSheila) {
      // The monologue sets the objective itself once it is through.
      DispatchSceneEvent("campbell-inner-monologue-after-sheila");
      npcThompson->SetNextDialog(Dialog::I_6_Thompson_helped_Sheila);
    } else {
      // No monologue follows, so the way back to Thompson is told here.
      npcThompson->SetNextDialog(Dialog::I_6_Thompson_didnt_help_sheila);
      objectiveManager->SetLocalizedObjective("objective.talk-to-thompson");
    }
    // Takes away the marker left by UnlockedFamilyApartment. With the pair above, the count goes
    // from 1 to 2, back to 1, and here to 0.
    RemoveCutsceneMarker();
  }

  /// Leaves a cutscene marker for the caller to remove.
  Routine BeginMonologue() {
    SetHeartRate(104);
    AddCutsceneMarker();
    co_await Seconds(1);
    // Not awaited, so the glossary changes and the walk that follows happen while the voice is
    // speaking.
    audio->PlayVoiceover(Vo().i6_2_campbell_reveal_monologue);
    // "people/zora" is the entry that ReadGrindelsMail added in the first part.
    co_await ReplaceGlossaryEntry("people/zora", "people/zora-1");
    AddGlossaryEntries({"people/chief"});
    co_await NextFrame();
  }

  // Thompson's line is finished on this way, so the objective afterwards is Gary. The marker
  // removed at the end is the one BeginMonologue added.
  Routine CampbellInnerMonologueAfterThompson() {
    co_await BeginMonologue();
    co_await player->WalkTo(48);
    co_await player->Smoke();
    objectiveManager->SetLocalizedObjective("objective.talk-to-gary");
    RemoveCutsceneMarker();
  }

  // The same monologue after Sheila, but Thompson still has to hear of it, so the objective leads
  // back to him.
  Routine CampbellInnerMonologue() {
    co_await BeginMonologue();
    co_await player->WalkToMultiple({45, 46, 47});
    co_await NextFrame();
    co_await player->Smoke();
    objectiveManager->SetLocalizedObjective("objective.talk-to-thompson");
    RemoveCutsceneMarker();
  }

  // --- Leaving

  void ReadyForGaryWrapUp() {
    // Nothing happens until Thompson's line is finished, nor after the wrap-up. In between, firing
    // again just repeats the same placements.
    if (!bFinishedThompsonLine || bWrappedUpLevel) return;
    npcGary->SetNextDialog(Dialog::I_6_Gary_wrap_up);
    PlaceFacingLeft(npcGary, 16);
    for (const int medic : {0, 1}) Named("Medics").Child(medic).SetActive(true);
  }

  Routine WrappedUpWithGary() {
    SetHeartRate(89);
    DispatchSceneEvent("update-train-objective");
    co_await NextFrame();
    npcGary->SetNextDialog(Dialog::I_6_Gary_final);
    // Opens the transition already, two seconds before the voiceover starts, so
    // TransitionToThirdPart can begin while this routine is still running.
    bWrappedUpLevel = true;
    co_await Seconds(2);
    // The handle is kept in a member because another routine, TransitionToThirdPart, has to wait
    // for it.
    afterWrapUp = audio->PlayVoiceover(Vo().i6_2_after_wrap_up);
    audio->FadeOutAndStop(Channel::Music1, 10);
  }

  Routine TransitionToThirdPart() {
    // Because || stops at the first true operand, coming too early leaves bReachedThirdPart false
    // and a later try still works. After the wrap-up the first call sets it, and further calls
    // leave.
    if (!bWrappedUpLevel || std::exchange(bReachedThirdPart, true)) co_return;
    AddCutsceneMarker();
    player->Stop();
    objectiveManager->RemoveAllObjectives();
    co_await NextFrame();
    // The street is only a few steps long, and the switch would cut the monologue short: the train comes once it
    // has been told.
    co_await WaitForSceneEventIfRunning("wrapped-up-with-gary");
    // This needs the wait above it: afterWrapUp is assigned only near the end of
    // WrappedUpWithGary, so without that wait there might be no voiceover to await yet.
    co_await afterWrapUp;
    StartSceneTransition(StorySceneId::I6_3, false);
    co_await NextFrame();
  }

  Ref<NpcController> npcOfficerMarquez, npcOfficerBlack, npcGrindel, npcLila, npcThompson, npcSheila, npcAntoni,
      npcGary;
  bool bPlayingInvestigationMusic = false;
  bool bPlayingEscortAgencyMusic = false;
  // Whether the agency's track has been started at all, as opposed to being the one heard now.
  bool bFirstEnteredEscortAgency = false;
  bool bWrappedUpLevel = false;
  bool bReachedThirdPart = false;
  bool bFoundLila = false;
  bool bAskedWhyItHappened = false;
  bool bAskedWhenItHappened = false;
  bool bPromisedToHelpThompson = false;
  // Decides which dialog Thompson gets and where the monologue falls.
  bool bHelpedSheila = false;
  bool bFinishedThompsonLine = false;
  bool bWorkerPackedUp = false;
  /// Dize's monologue after the talk with Gary, until it has been told.
  AwaitableRoutine afterWrapUp;
};

}  // namespace

// Gives other files access to the class, whose name is visible in this one alone.
void AddSceneDirector_I6_2(TypeRegistry& types) { types.Add<SceneDirector_I6_2>(); }

}  // namespace sorvane
