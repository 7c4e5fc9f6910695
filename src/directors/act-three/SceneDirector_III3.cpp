// The handover in the unfinished station. Six of the eight endings part ways here; the dialogues choose among them.
#include "directors/CueSheet.h"
#include "directors/Staging.h"
#include "engine/core/TypeRegistry.h"
#include "platform/Achievements.h"
#include "scenes/LevelSectionManager.h"

namespace sorvane {
namespace {

using namespace cues;

// Stages the handover from the arrival to the fade into the epilogue. The constructor binds event
// names to coroutines; dialogues and the coroutines themselves dispatch those events, so one step
// leads to the next by name rather than by direct call. InitializeScene has to run first, because
// it fills the character references the steps work with. The branches share the flags in
// gameState, the global time scale and a fixed hand-over of music channels. A path that ends the
// story removes the objectives and then fades out in slow motion.
class SceneDirector_III3 : public SceneDirectorCommons {
  using Self = SceneDirector_III3;

 public:
  SceneDirector_III3()
      : SceneDirectorCommons({.id = StorySceneId::III3,
                              .engineScene = "III-3_Handover",
                              .name = "scenes.III3.name",
                              .place = "scenes.III3.place",
                              .date = "scenes.III3.date",
                              .timeOfDay = TimeOfDay::Night}) {
    // Bound to the same string as engineScene above, so the two have to be changed together.
    SceneEvent("III-3_Handover", &Self::SceneIntro);
    SceneEvent("gary-call-briefing", &Self::GaryCallBriefung);
    // Ends the walk to target 38, which GaryCallBriefung starts and leaves running during the
    // call.
    InstantEvent("gary-briefing-call-over", [this] { player->Stop(); });
    SceneEvent("start-agency-encounter", &Self::StartAgencyEncounter);
    SceneEvent("go-to-basement", &Self::GoToBasement);
    SceneEvent("gary-call-basement", &Self::GaryCallBasement);
    SceneEvent("arrived-at-basement", &Self::ArrivedAtBasement);
    SceneEvent("dize-hand-stick-to-zora", &Self::DizeHandStickToZora);

    SceneEvent("set-up-cdi-intervention", &Self::CDIShootout);
    SceneEvent("agency-react-medium-shootout", &Self::AgencyReact);
    SceneEvent("dize-laura-take-cover", &Self::DizeLauraTakeCover);
    SceneEvent("cdi-shootout-start", &Self::CDIShootoutStart);
    SceneEvent("agency-shootout-medium-ending", &Self::AgencyShootoutMediumEnding);
    SceneEvent("dize-check-on-zora-medium-outcome", &Self::DizeCheckOnZoraMediumOutcome);
    SceneEvent("cdi-after-medium-shootout", &Self::CDIAfterMediumShootout);
    SceneEvent("agency-flee", &Self::AgencyFlee);

    SceneEvent("williams-walk-to-computer", &Self::WilliamsWalkToComputer);
    SceneEvent("laura-run-to-dize", &Self::LauraRunToDize);
    InstantEvent("dize-turn-to-laura", [this] { player->LookToTheLeft(); });
    SceneEvent("dize-and-laura-leave", &Self::DizeAndLauraLeave);
    SceneEvent("laura-leave-without-dize", &Self::LauraLeaveWithoutDize);
    SceneEvent("zora-shootout", &Self::ZoraShootout);
    SceneEvent("williams-fall-down", &Self::WilliamsFallDown);
    SceneEvent("dize-check-on-zora", &Self::DizeCheckOnZora);
    SceneEvent("dize-and-laura-leave-after-shootout", &Self::DizeAndLauraLeaveAfterShootout);
    SceneEvent("moon-draw-gun", &Self::MoonDrawGun);
    SceneEvent("moon-draw-gun-and-cam-pan", &Self::MoonDrawGunAndCamPan);
    SceneEvent("moon-shoot-dize", &Self::MoonShootDize);
    SceneEvent("williams-take-laura", &Self::WilliamsTakeLaura);
    SceneEvent("williams-flee", &Self::WilliamsFlee);
    SceneEvent("ending-5", &Self::EndingFive);

    // The gates answer 1 or 2 and not a bool. Here 2 means the hack succeeded.
    Gate("got-data-check", [this] { return gameState->bSuccessfulHack ? 2 : 1; });
    Gate("cooperated-with-cdi-check", [this] { return gameState->bSidedWithAgencyAboutData ? 2 : 1; });
    Gate("zora-standing-check", [this] { return ZoraTrustsDize() ? 2 : 1; });
    // The low value gives 2 here, the reverse of the Zora gate: a relation of 7 answers 2, and 8
    // answers 1.
    Gate("cat-standing-check", [this] { return gameState->relationWithCat < 8 ? 2 : 1; });
  }

  // Registers the base class and no fields. The character references are looked up again in
  // InitializeScene.
  static void Describe(Type<Self>& type) { type.Base<SceneDirectorCommons>(); }

 private:
  // A standing of 5 is not enough, 6 is. CDIShootout, CDIShootoutStart and FireAndPursue each ask
  // anew, so the standing must not change during the shootout; otherwise parts of the medium and
  // the bad outcome would be mixed.
  bool ZoraTrustsDize() const { return gameState->iStandingWithZora > 5; }

  // Puts the five people who wait in the station on their marks, facing left. Gary, Kumar and the
  // three armed agents are only looked up here; CDIShootout moves them to their starting marks
  // when the trap is sprung.
  void InitializeScene() override {
    SetHeartRate(121);
    // Hands the reference back, so that looking up a character, placing it and storing it fit in
    // one statement.
    const auto waitingAt = [](Ref<NpcController> npc, int target) {
      PlaceFacingLeft(npc, target);
      return npc;
    };
    npcZora = waitingAt(Cast::Zora(), 1);
    // StartAgencyEncounter loads this dialog without naming it, so no other dialog may be set on
    // her before then.
    npcZora->SetNextDialog(Dialog::III_3_Zora_window);
    npcMoon = waitingAt(Cast::Moon(), 2);
    npcLaura = waitingAt(Cast::Laura(), 13);
    npcAgencyAgent1 = waitingAt(Cast::AgencyAgent1(), 11);
    npcWilliams = waitingAt(Cast::Williams(), 12);
    npcGary = Cast::Gary();
    npcKumar = Cast::Kumar();
    npcCDIAgentRG1 = Cast::CDIAgentRG1();
    npcCDIAgentRG7 = Cast::CDIAgentRG7();
    npcCDIAgentRG10 = Cast::CDIAgentRG10();
  }

  // --- Arrival and handover

  Routine SceneIntro() {
    achievements->CheckChainOrNoSmoking();
    // Having sided with the agency means coming by train; otherwise the player comes by car. Both
    // arrivals are awaited, so the objective appears only when they are done.
    if (gameState->bSidedWithAgencyAboutData) {
      co_await ArriveByTrain();
    } else {
      co_await ArriveByCar();
    }
    objectiveManager->SetLocalizedObjective("objective.save-laura");
  }

  // Clears away the car and the blocker that belong to the other arrival before the train is
  // spawned.
  Routine ArriveByTrain() {
    Named("landed-car").Destroy();
    Named("TrainstationBlocker").Destroy();
    levelSectionManager->SetSpecificSingleSectionActive(0);
    // The handle is kept so that the camera, the atmosphere and the music can start while the
    // train comes in. It is awaited at the end, which holds SceneIntro until the train routine has
    // finished.
    const AwaitableRoutine train = SpawnIncomingTrain(8, 0, 0, true);
    StartRoutine(PanThenFollowPlayer(0, 1, 12));
    SetAtmoZone("atmo-zone_outside_night");
    co_await NextFrame();
    StartMusic();
    co_await train;
  }

  // The camera jumps to position 10 and the wide zoom together, and only then pans to 11 for 12
  // seconds. Since the pan is awaited, following the player and the new objective both come after
  // it.
  Routine ArriveByCar() {
    OpeningCutscene(NpcTarget(45), 0);
    StartMusic();
    co_await camera->BeginSchedule()
        .SkipToPosition(10)
        .AndSimultaneously()
        .SkipToZoomLevel(ZoomLevel::Wide)
        .AndAfterwards()
        .PanSmoothWithDuration(11, 12)
        .ExecuteAndWaitFor();
    co_await NextFrame();
    camera->BeginSchedule().FollowPlayer(true).Execute();
  }

  // Not a coroutine itself: it passes on the routine of the camera schedule, which the caller can
  // await or wrap in FollowPlayerAfter.
  Routine PanSmoothly(int to, float seconds) {
    return camera->BeginSchedule().PanSmoothWithDuration(to, seconds).ExecuteAndWaitFor();
  }

  Routine PanLinearly(int to, float seconds) {
    return camera->BeginSchedule().PanLinearWithDuration(to, seconds).ExecuteAndWaitFor();
  }

  // Takes the move by value, so it lives in this coroutine's own frame. DizeAndLauraLeave starts
  // this without awaiting it, and a reference to its temporary argument would dangle after the
  // first suspension.
  Routine FollowPlayerAfter(Routine cameraMove) {
    co_await std::move(cameraMove);
    camera->FollowPlayer();
  }

  void StartMusic() {
    audio->PlayWithIntro(Channel::Layer1, Mx().ac_mx_finale_start_intro, Mx().ac_mx_finale_start_loop);
    // Starts silent beside the louder layer. GoToBasement later fades Layer1 out and raises this
    // one to 0.8, with no new clip to start at that moment.
    audio->Play(Channel::Layer2, Mx().ac_mx_finale_calm_loop, 0.f);
  }

  // Does nothing but wait a frame if Dize sided with the agency. Otherwise the call and the walk
  // to 38 run side by side, and gary-briefing-call-over stops the walk.
  Routine GaryCallBriefung() {
    if (!gameState->bSidedWithAgencyAboutData) {
      StartDialog(npcGary, Dialog::III_3_Gary_briefing);
      player->WalkTo(38);
    }
    co_await NextFrame();
  }

  Routine StartAgencyEncounter() {
    Named("Zoom").Destroy();
    camera->BeginSchedule().PanSmoothWithDuration(2, 8).Execute();
    // It stays to the end of the scene.
    AddCutsceneMarker();
    npcZora->LoadAndStartDialog();
    co_await NextFrame();
    // The stop comes before the new order to walk, because it would otherwise end the walk to
    // target 3 as well.
    player->Stop();
    player->WalkTo(3);
    co_await Seconds(4);
  }

  // Sends three people down the same targets, 4 to 7, at different times: Zora at once, Dize's
  // routine after 1 second and Williams after 1.5. They part at the bottom, on 8, 9 and 10.
  Routine GoToBasement() {
    StartRoutine(ZoraWalkDown());
    audio->FadeOutAndStop(Channel::Layer1, 4);
    co_await Seconds(1);
    StartRoutine(DizeWalkDown());
    co_await Seconds(0.5f);
    audio->FadeTo(Channel::Layer2, 0.8f, 5);
    npcWilliams->WalkToMultiple({4, 5, 6, 7, 10});
  }

  Routine ZoraWalkDown() { return Perform(npcZora, {WalkAlong({4, 5, 6, 7, 8}), kLookLeft}); }

  // Holds Dize until Zora has finished speaking, then sets off Gary's call. The pan of 4 seconds
  // lies between the call, which stops the player, and the first order to walk, so that stop does
  // not cut off the way down.
  Routine DizeWalkDown() {
    co_await WaitForDialog(npcZora);
    co_await NextFrame();
    DispatchSceneEvent("gary-call-basement");
    co_await FollowPlayerAfter(PanSmoothly(3, 4));
    co_await player->WalkTo(4);
    co_await player->WalkToMultiple({5, 6, 7, 9});
    // Dize may reach the bottom before the call is over. The basement dialog has to wait, or Zora
    // would speak over Gary.
    co_await WaitForDialog(npcGary);
    DispatchSceneEvent("arrived-at-basement");
  }

  Routine GaryCallBasement() {
    // Gary calls only a Dize who has not sided with the agency.
    if (gameState->bSidedWithAgencyAboutData) co_return;
    StartDialog(npcGary, Dialog::III_3_Gary_call);
    co_await NextFrame();
    player->Stop();
  }

  Routine ArrivedAtBasement() {
    camera->BeginSchedule().PanSmoothWithDuration(4, 5).Execute();
    // The next dialog belongs to Zora too, so her earlier one has to end first. The pan above goes
    // on during the wait.
    co_await WaitForDialog(npcZora);
    co_await Seconds(1);
    co_await StartDialogNextFrame(npcZora, Dialog::III_3_Zora_basement);
  }

  Routine DizeHandStickToZora() {
    co_await player->WalkTo(14);
    player->LookToTheRight();
    co_await NextFrame();
    // The giving is not awaited: half a second into it Zora starts to take the stick, so that the
    // two movements overlap.
    player->GiveStick();
    co_await Seconds(0.5f);
    co_await npcZora->TakeStick();
    co_await Seconds(2);
    co_await npcZora->WalkTo(15);
    npcZora->LookToTheLeft();
    // The calm loop on Layer2 survives only if Zora trusts Dize and the hack succeeded. With a
    // standing of 7 but no data, for instance, the music still changes.
    if (!ZoraTrustsDize() || !gameState->bSuccessfulHack) StartRoutine(ChangeMusic());
    co_await Seconds(0.5f);
    co_await npcZora->InsertStick();
  }

  // Lets the shootout loop swell for 5 of its 8 seconds of fade-in, then replaces it with the
  // confrontation loop. It leaves the music on Music2, where PlayAftermathMusic expects it.
  Routine ChangeMusic() {
    audio->FadeOutAndStop(Channel::Layer2, 4);
    audio->PlayAndFadeIn(Channel::Music1, Mx().ac_mx_finale_shootout_loop_1, 0.8f, 8);
    co_await Seconds(5);
    audio->FadeOutAndStop(Channel::Music1, 3);
    audio->PlayAndFadeIn(Channel::Music2, Mx().ac_mx_finale_confrontation_loop, 0.8f, 3);
  }

  // Moves the music from Music2 to Music1. PlayClosingMusic goes the other way, so the two have to
  // be called in this order; in reverse each would fade out a channel that is not playing the
  // preceding piece.
  void PlayAftermathMusic(float fadeOutSeconds, float fadeInSeconds) {
    audio->FadeOutAndStop(Channel::Music2, fadeOutSeconds);
    audio->PlayAndFadeIn(Channel::Music1, Mx().ac_mx_finale_confrontation_over_loop, 0.8f, fadeInSeconds);
  }

  // Expects the aftermath loop on Music1 and takes Music2 back for the ending, which
  // PlayAftermathMusic has freed by then.
  void PlayClosingMusic(float fadeOutSeconds, AudioManager::Volume volume) {
    audio->FadeOutAndStop(Channel::Music1, fadeOutSeconds);
    audio->PlayAndFadeIn(Channel::Music2, Mx().ac_mx_finale_confrontation_over_ending, volume, 1);
  }

  // --- The CDI springs its trap

  Routine CDIShootout() {
    // With Zora's trust, Moon has a gun out and the others have turned before her dialog ends.
    // Without it, nobody in the station reacts yet.
    if (ZoraTrustsDize()) {
      co_await npcMoon->DrawGun();
      player->LookToTheLeft();
      npcLaura->LookToTheLeft();
      npcZora->LookToTheLeft();
    }
    co_await WaitForDialog(npcZora);
    if (ZoraTrustsDize()) DispatchSceneEvent("agency-react-medium-shootout");
    // The five are moved first and given a frame on their new marks before they start to run.
    TeleportToTarget(npcGary, 28);
    TeleportToTarget(npcKumar, 29);
    TeleportToTarget(npcCDIAgentRG1, 30);
    TeleportToTarget(npcCDIAgentRG7, 31);
    TeleportToTarget(npcCDIAgentRG10, 32);
    co_await NextFrame();

    // The runs are staggered: Gary at 0 seconds, Kumar at 0.25, RG1 and RG7 at 0.35, RG10 at 0.55.
    // Four share the way down to target 7 and end on marks of their own, while RG10 turns off
    // after 5.
    StartRoutine(Perform(npcGary, {RunAlong({4, 5, 6, 7, 33}), Unawaited(kDraw)}));
    co_await Seconds(0.25f);
    StartRoutine(Perform(npcKumar, {RunAlong({4, 5, 6, 7, 34}), Unawaited(kDraw)}));
    co_await Seconds(0.1f);
    StartRoutine(Perform(npcCDIAgentRG1, {RunAlong({4, 5, 6, 7, 35}), kDraw, kHide}));
    StartRoutine(Perform(npcCDIAgentRG7, {RunAlong({4, 5, 6, 7, 36}), kDraw, kHide}));
    co_await Seconds(0.2f);
    StartRoutine(Perform(npcCDIAgentRG10, {RunAlong({4, 5, 37}), kDraw}));

    // With trust the camera goes to 8 and Gary's dialog opens before any shooting. Without it the
    // camera goes to 14 and the shootout is dispatched right after the pan.
    co_await PanLinearly(ZoraTrustsDize() ? 8 : 14, 2);
    if (ZoraTrustsDize()) {
      co_await StartDialogNextFrame(npcGary, Dialog::III_3_Gary_going_in);
    } else {
      DispatchSceneEvent("cdi-shootout-start");
    }
  }

  // Only reached when Zora trusts Dize. Moon is left out because CDIShootout has already had that
  // gun drawn.
  Routine AgencyReact() {
    StartRoutine(Perform(npcZora, {kLookLeft, kDraw}));
    StartRoutine(Perform(npcWilliams, {RunTo(39), kLookLeft, kDraw, kHide}));
    npcAgencyAgent1->DrawGun();
    co_await Seconds(0.2f);
    npcLaura->LookToTheRight();
  }

  // Laura's run is started on its own, and the player's part is returned, so the event lasts until
  // Dize is in cover and does not wait for her.
  Routine DizeLauraTakeCover() {
    StartRoutine(Perform(npcLaura, {RunTo(41), kLookRight}));
    return Perform(player, {RunTo(40), kLookRight, kDraw, kHide});
  }

  // Decides what the other side does, then lets the CDI fire the same volleys in both outcomes.
  // Bare numbers among the cues are pauses, so Gary's shots are spread over 2, 2 and 0.5 seconds.
  Routine CDIShootoutStart() {
    if (ZoraTrustsDize()) {
      DispatchSceneEvent("agency-shootout-medium-ending");
      audio->FadeOut(Channel::Music2, 2);
      audio->PlayAndFadeIn(Channel::Layer3, Mx().ac_mx_finale_shootout_ending, 2.f, 1);
      StartRoutine(MediumOutcomePan());
    } else {
      DispatchSceneEvent("agency-flee");
      StartRoutine(BadOutcomePan());
    }
    StartRoutine(FireAndPursue(npcGary, {kShoot, 2, kShoot, 2, kShoot, 0.5, kShoot}));
    co_await Seconds(0.25f);
    StartRoutine(FireAndPursue(npcKumar, {kShoot, 2, kShoot, 1.5, kShoot}));
    co_await Seconds(0.1f);
    StartRoutine(Perform(npcCDIAgentRG1, {kShootHidden, 1, kShootHidden, 1.5, kShootHidden, 0.5, kShootHidden, 1.5,
                                          kShootHidden, 1.5, kShootHidden, 2, kUnhide}));
    StartRoutine(Perform(npcCDIAgentRG7, {kShootHidden, 2, kShootHidden, 1, kShootHidden, 1.5, kShootHidden, 1,
                                          kShootHidden, 2, kUnhide}));
    co_await Seconds(0.5f);
    StartRoutine(Perform(npcCDIAgentRG10, {kShoot, 1, kShoot, 1, kShoot, 1, kShoot, 1, kShoot}));
  }

  /// There is somebody to pursue only if the agency flees.
  Routine FireAndPursue(Ref<NpcController> npc, std::vector<Cue> part) {
    // Extends the caller's list, which was taken by value, with holstering and a run to 55. That
    // is the mark Zora and the agency's agent run to in AgencyFlee. With trust, the part ends at
    // its last shot.
    if (!ZoraTrustsDize()) part.insert(part.end(), {kHolster, Unawaited(RunTo(55))});
    return Perform(npc, std::move(part));
  }

  // Laura speaks after 8 seconds of panning and 3 of waiting. The longest pauses in
  // AgencyShootoutMediumEnding come to 6.25 seconds, so lengthening that part much would let her
  // talk over the shooting.
  Routine MediumOutcomePan() {
    co_await PanLinearly(9, 8);
    co_await Seconds(3);
    camera->FollowPlayer();
    co_await StartDialogNextFrame(npcLaura, Dialog::III_3_Laura_medium_CDI_ending);
    co_await Seconds(4.5f);
    audio->PlayAndFadeIn(Channel::Music1, Mx().ac_mx_finale_calm_loop, 0.7f, 3);
  }

  Routine BadOutcomePan() {
    co_await Seconds(2);
    audio->Play(Channel::Music1, Mx().ac_mx_finale_confrontation_over_ending);
    co_await PanLinearly(15, 3.5f);
    co_await Seconds(1);
    // The pan takes 4 seconds and is not awaited; the wait of 4.5 lets it finish half a second
    // before the objectives go and the fade starts.
    camera->BeginSchedule().PanLinearWithDuration(17, 4).Execute();
    co_await Seconds(4.5f);
    objectiveManager->RemoveAllObjectives();
    co_await FadeIntoEpilogInSlowMotion();
  }

  // Going by the pauses alone, Moon falls after 4 seconds, the agent after 5 and Zora last, after
  // 6.25. Williams fires from cover and has to come out of it before he is hit.
  Routine AgencyShootoutMediumEnding() {
    StartRoutine(Perform(npcAgencyAgent1, {kShoot, 2, kShoot, 3, kGetShot}));
    StartRoutine(Perform(npcMoon, {kShoot, 2, kShoot, 2, kGetShot}));
    StartRoutine(Perform(npcZora, {kShoot, 3.25, kShoot, 3, kGetShot}));
    co_await Seconds(0.2f);
    StartRoutine(Perform(npcWilliams, {kShootHidden, 3, kShootHidden, 2, kUnhide, kGetShot}));
  }

  // The CDI is told to put its guns away while Dize is still leaving cover. Laura sets off only
  // when Dize has reached target 44.
  Routine DizeCheckOnZoraMediumOutcome() {
    DispatchSceneEvent("cdi-after-medium-shootout");
    co_await Perform(player, {kUnhide, 1, kHolster, 0.5, WalkTo(44)});
    npcLaura->WalkTo(56);
  }

  // Gary and Kumar walk on their own, while the three agents holster one after another. The event
  // ends with the last of these and does not wait for the two walks.
  Routine CDIAfterMediumShootout() {
    StartRoutine(Perform(npcGary, {kHolster, 0.5, WalkTo(42)}));
    StartRoutine(Perform(npcKumar, {kHolster, 2, WalkTo(43)}));
    co_await npcCDIAgentRG1->HolsterGun();
    co_await Seconds(0.25f);
    co_await npcCDIAgentRG7->HolsterGun();
    co_await Seconds(1);
    co_await npcCDIAgentRG10->HolsterGun();
    co_await NextFrame();
  }

  // Waits 2 seconds, as BadOutcomePan does, so slow motion sets in as that pan begins. The scale
  // is not put back here, because this path runs straight into the epilogue.
  Routine AgencyFlee() {
    co_await Seconds(2);
    Time::SetScale(kSlowMotion);
    StartRoutine(Perform(npcMoon, {Unawaited(kShoot), 0.2, kShoot, 0.2, kShoot, 0.2, kHide, 1, kUnhide, kShoot, 0.2,
                                   Unawaited(kGetShot)}));
    co_await Seconds(0.1f);
    StartRoutine(
        Perform(npcZora, {kDraw, 0.2, kShoot, 0.3, kShoot, 0.3, kShoot, kHolster, 0.15, Unawaited(RunTo(55))}));
    co_await Seconds(0.25f);
    StartRoutine(Perform(npcAgencyAgent1, {kDraw, 0.1, kShoot, 0.3, kShoot, 0.3, kHide, 0.1, kShootHidden, 0.2, kUnhide,
                                           kHolster, Unawaited(RunTo(55))}));
  }

  // --- Laura is let go

  Routine WilliamsWalkToComputer() {
    // Williams is still on his way when Laura is let go, 2 seconds later. Zora follows a second
    // after that, and her last turn comes 4 seconds after she arrives.
    StartRoutine(Perform(npcWilliams, {WalkTo(21), kLookLeft}));
    co_await Seconds(2);
    DispatchSceneEvent("laura-run-to-dize");
    co_await Perform(npcZora, {1, WalkTo(22), 4, kLookRight});
  }

  Routine LauraRunToDize() {
    co_await npcLaura->RunTo(16);
    co_await Embrace();
  }

  // Laura has to stand at target 16 first; both callers see to that. The frame in between lets the
  // two turn towards each other before the hugs start together, and only the player's hug is
  // awaited.
  Routine Embrace() {
    npcLaura->LookToTheRight();
    player->LookToTheLeft();
    co_await NextFrame();
    npcLaura->Hug();
    co_await player->Hug();
  }

  // Everybody leaves by 7, 6, 5, 4, the way down in reverse. Williams goes ahead while Laura runs
  // to Dize, and after the embrace she has a second's start on the player. Her dialog is set here,
  // but DizeWalkOut opens it at the top.
  Routine DizeAndLauraLeave() {
    AddCutsceneMarker();
    StartRoutine(FollowPlayerAfter(PanSmoothly(5, 4)));
    StartRoutine(Perform(npcWilliams, {WalkAlong({7, 6, 5, 4, 17}), kLookLeft}));
    co_await npcLaura->RunTo(16);
    npcLaura->SetNextDialog(Dialog::III_3_Laura_free);
    co_await Embrace();
    co_await Seconds(1);
    npcLaura->WalkToMultiple({7, 6, 5, 4, 18});
    co_await Seconds(1);
    StartRoutine(DizeWalkOut());
  }

  Routine DizeWalkOut() {
    co_await player->WalkToMultiple({7, 6, 5, 4});
    npcLaura->LoadAndStartDialog();
    co_await NextFrame();
    // Started before the last steps to 19, so the ending can wait both for Laura's dialog and for
    // the player to stand still, whichever takes longer.
    StartRoutine(StartEndingAfterDialog());
    co_await player->WalkTo(19);
    player->LookToTheRight();
    RemoveCutsceneMarker();
  }

  Routine StartEndingAfterDialog() {
    objectiveManager->RemoveAllObjectives();
    co_await WaitForDialog(npcLaura);
    co_await player->WaitForMovement();
    Time::SetScale(kSlowMotion);
    camera->BeginSchedule().PanLinearWithDuration(18, 11).Execute();
    npcLaura->RunTo(53, 5.5f);
    // Layer2 still holds the calm loop on this path if DizeHandStickToZora left the music alone.
    audio->FadeOutAndStop(Channel::Layer2, 0.1f);
    audio->Play(Channel::Music1, Mx().ac_mx_finale_confrontation_over_ending);
    co_await Seconds(1);
    player->RunTo(53);
    // Together with the second above this makes 10.5, so the fade sets in half a second before the
    // pan of 11 ends and the picture does not come to rest.
    co_await Seconds(9.5f);
    co_await FadeIntoEpilogInSlowMotion();
  }

  // The camera leaves Laura twice, for 12 and for 19. She stands still meanwhile, because both
  // pans are awaited between her cues, and following has to be ordered again afterwards.
  Routine LauraLeaveWithoutDize() {
    AddCutsceneMarker();
    PlayAftermathMusic(5, 3);
    camera->BeginSchedule()
        .ZoomLinearWithDuration(ZoomLevel::Close, 5)
        .AndSimultaneously()
        .FollowNpc(npcLaura)
        .Execute();
    co_await npcLaura->WalkTo(7);
    npcWilliams->LookToTheLeft();
    co_await Perform(npcLaura, {1, kLookRight, 1});
    co_await PanSmoothly(12, 4);
    co_await Seconds(2);
    co_await PanSmoothly(19, 4);
    co_await NextFrame();
    camera->BeginSchedule().FollowNpc(npcLaura).Execute();
    co_await Perform(npcLaura, {1, kLookLeft, 1.5});
    PlayClosingMusic(1.5f, 3.f);
    co_await npcLaura->WalkToMultiple({6, 5, 4});

    // The pan is given 20 seconds, but the fade begins after 5.5, so the camera is still moving
    // when the scene goes dark.
    camera->BeginSchedule().PanLinearWithDuration(18, 20).Execute();
    npcLaura->RunTo(53);
    Time::SetScale(kSlowMotion);
    objectiveManager->RemoveAllObjectives();
    co_await Seconds(5.5f);
    co_await FadeIntoEpilogInSlowMotion();
  }

  // --- Zora turns on her own people

  Routine ZoraShootout() {
    // The player may still be walking, and that walk has to end before the run to cover is
    // ordered.
    co_await player->WaitForMovement();
    player->LookToTheRight();
    Time::SetScale(kSlowMotion);
    co_await npcZora->DrawGun();
    // Williams, Laura and the player act on their own from here, while Zora's three shots follow
    // one another below. Moon and the agent are hit by the first two.
    StartRoutine(WilliamsReturnFire());
    StartRoutine(Perform(npcLaura, {RunTo(24), kLookRight}));
    StartRoutine(Perform(player, {RunTo(54), kLookRight, kOneFrame, kDraw, kHide}));
    co_await npcZora->Shoot();
    npcAgencyAgent1->DrawGun();
    npcMoon->GetShot();
    co_await Seconds(0.3f);
    co_await npcZora->Shoot();
    npcAgencyAgent1->GetShot();
    co_await Seconds(0.2f);
    co_await npcZora->Shoot();
    npcWilliams->DrawGun();
    Time::SetScale(1);
  }

  // Runs beside Zora's shots: three pauses of 0.5 seconds, with the draw and one shot between
  // them, and then she is hit. Williams speaks a second later.
  Routine WilliamsReturnFire() {
    co_await Perform(npcWilliams, {0.5, kDraw, 0.5, kShoot, 0.5});
    co_await npcZora->GetShot();
    co_await Seconds(1);
    co_await StartDialogNextFrame(npcWilliams, Dialog::III_3_Williams_after_shootout);
  }

  // The camera moves only after he has fallen. The aftermath loop ends up on Music1, ready for
  // PlayClosingMusic in DizeAndLauraLeaveAfterShootout.
  Routine WilliamsFallDown() {
    co_await npcWilliams->GetShot();
    co_await Seconds(1);
    co_await PanLinearly(6, 1);
    co_await Seconds(1);
    PlayAftermathMusic(1, 3);
  }

  Routine DizeCheckOnZora() {
    AddCutsceneMarker();
    CloseInOn(7, 3);
    // ZoraShootout left the player in cover with the gun drawn, so coming out and holstering have
    // to precede the walk.
    co_await Perform(player, {kUnhide, 0.5, kHolster, 0.5, WalkTo(23)});
    player->KneelExamine();
    npcLaura->WalkTo(8);
    co_await Seconds(5);
    co_await StartDialogNextFrame(npcLaura, Dialog::III_3_Laura_after_shootout);
  }

  Routine DizeAndLauraLeaveAfterShootout() {
    // Laura may still be on her way to target 8, and a new order should not cut that short.
    co_await npcLaura->WaitForMovement();
    StartRoutine(DizeWalkOutAfterShootout());
    co_await Seconds(0.25f);
    PlayClosingMusic(0.25f, 2.f);
    ZoomAndFollowPlayer(ZoomLevel::Close, 8);
    npcLaura->WalkToMultiple({7, 6, 5, 4, 18});
  }

  // Dize stops at 7 for a look back, half a second on either side of the turn. The last pan lasts
  // 9 seconds and the fade starts after 7, so it is still moving then.
  Routine DizeWalkOutAfterShootout() {
    co_await player->WalkTo(7);
    Time::SetScale(kSlowMotion);
    co_await Perform(player, {0.5, kLookRight, 0.5});
    camera->BeginSchedule().PanSmoothWithDuration(20, 9).Execute();
    player->WalkToMultiple({6, 5, 4, 18});
    objectiveManager->RemoveAllObjectives();
    co_await Seconds(7);
    co_await FadeIntoEpilogInSlowMotion();
  }

  // --- Dize is shot and Laura taken

  Routine MoonDrawGun() {
    npcAgencyAgent1->DrawGun();
    co_await npcMoon->DrawGun();
  }

  Routine MoonDrawGunAndCamPan() {
    co_await npcMoon->DrawGun();
    co_await PanLinearly(16, 2);
  }

  // The three shots are awaited in turn, and the player reels, draws and falls only after the
  // last. Normal speed returns at that point because the scene goes on with Laura.
  Routine MoonShootDize() {
    Time::SetScale(kSlowMotion);
    CloseInOn(13, 10);
    co_await npcMoon->Shoot();
    co_await npcAgencyAgent1->Shoot();
    co_await npcMoon->Shoot();
    co_await Perform(player, {Recoil(0.5f), kDraw, kGetShot});
    Time::SetScale(1);
    PlayAftermathMusic(1, 1);
    co_await Seconds(0.5f);

    npcMoon->HolsterGun();
    co_await npcLaura->RunTo(26);
    npcAgencyAgent1->HolsterGun();
    npcLaura->Stop();
    co_await Seconds(1);
    // Kneeling, picking up and standing up again are awaited one by one, since each movement
    // starts from the pose the one before leaves.
    co_await npcLaura->Kneel();
    co_await Seconds(1);
    co_await npcLaura->KneelPickUp();
    co_await Seconds(1);
    co_await npcLaura->KneelStop();
  }

  Routine WilliamsTakeLaura() {
    co_await npcWilliams->WalkTo(27);
    // From here on she is part of his animation.
    npcLaura->Sprite()->SetEnabled(false);
    co_await npcWilliams->CarryPickUp();
    // Comes after the pick-up is complete, because EndingFive soon has Williams carry her away. If
    // Dize did not side with the agency, nothing is dispatched here, and williams-flee does the
    // carrying.
    if (gameState->bSidedWithAgencyAboutData) DispatchSceneEvent("ending-5");
  }

  Routine WilliamsFlee() { co_await npcWilliams->CarryAway(); }

  // Lets Zora finish, then leaves 9.5 seconds before the fade. AgencyLeave needs 4.5 of them until
  // Zora turns, so her turn is still seen.
  Routine EndingFive() {
    co_await WaitForDialog(npcZora);
    Time::SetScale(kSlowMotion);
    camera->BeginSchedule().PanLinearWithDuration(15, 12).Execute();
    StartRoutine(AgencyLeave());
    PlayClosingMusic(0.25f, {});
    co_await Seconds(9.5f);
    objectiveManager->RemoveAllObjectives();
    co_await FadeIntoEpilogInSlowMotion();
  }

  // Williams, Moon and the agent set off without being awaited, at 0, 1 and 1.5 seconds. Zora
  // stays and only turns after them, at 4.5.
  Routine AgencyLeave() {
    npcWilliams->CarryAway();
    co_await Seconds(1);
    npcMoon->WalkTo(55);
    co_await Seconds(0.5f);
    npcAgencyAgent1->WalkTo(55);
    co_await Seconds(3);
    npcZora->LookToTheRight();
  }

  // Filled by InitializeScene and not reassigned afterwards.
  Ref<NpcController> npcZora, npcMoon, npcWilliams, npcAgencyAgent1;
  Ref<NpcController> npcGary, npcKumar, npcCDIAgentRG1, npcCDIAgentRG7, npcCDIAgentRG10;
  Ref<NpcController> npcLaura;
};

}  // namespace

void AddSceneDirector_III3(TypeRegistry& types) { types.Add<SceneDirector_III3>(); }

}  // namespace sorvane
