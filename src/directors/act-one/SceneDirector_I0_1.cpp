// The prologue's first half: Dora's last ordinary evening under the dome, with Noah or without him, and her way home.
#include "communicator/MenuPanel.h"
#include "directors/Staging.h"
#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "investigation/InvestigationController.h"
#include "ui/Credits.h"
#include "ui/SaveIndicators.h"
#include "ui/WSPrompt.h"
#include "world/Elevator.h"
#include "world/SameLevelDoor.h"

namespace sorvane {
namespace {

constexpr char kInteractPrompt[] = "WSPrompt Dora Interact";
constexpr char kStepInPrompt[] = "WSPrompt Dora Step In";
constexpr char kDomeElevator[] = "drovia-dome_elevator";
constexpr char kGroundStairs[] = "Stairs Diagonal Dome ground";

// One entry of the staff credits: the object to switch on and its texts, in the order in which
// they fade in.
struct CreditGroup {
  Ref<Object> group;
  std::vector<Ref<Graphic>> texts;
  // Asks for one frame between switching the group on and fading its texts in.
  bool waitsAFrame = false;
};

// The order of this list is the order on screen. Each further text lengthens its entry by the
// stagger, so goVOCredits with three texts stays half a second longer than the rest.
std::vector<CreditGroup> StaffCredits(const Credits& c) {
  return {{c.goStoryCredits, {c.storyCreditsName, c.storyCreditsPeople}},
          {c.goSFXCredits, {c.sfxCreditsName, c.sfxCreditsPeople}},
          {c.goMusicCredits, {c.musicCreditsName, c.musicCreditsPeople}},
          {c.goArtCredits, {c.artCreditsName, c.artCreditsPeople}, true},
          {c.goProgrammingCredits, {c.programmingCreditsName, c.programmingCreditsPeople}},
          {c.goShaderCredits, {c.shaderCreditsName, c.shaderCreditsPeople}, true},
          {c.goAdditionalArtCredits, {c.additionalArtCreditsName, c.additionalArtCreditsPeople}, true},
          {c.goVOCredits, {c.voCreditsName, c.voCreditsPeople, c.voCreditsRoles}},
          {c.goLocaCredits, {c.locaCreditsName, c.locaCreditsPeople}},
          {c.goInternsCredits, {c.internsCreditsName, c.internsCreditsPeople}}};
}

/// Fades the parts in one after the other, holds them, and starts to fade them out together. The shade that they stand
/// on, if any, comes and goes with them.
Routine ShowCredit(Ref<Credits> credits, std::vector<Ref<Graphic>> parts, float stagger, float hold,
                   Ref<Graphic> shade = {}) {
  if (shade) credits->FadeInIndividualCredits(shade);
  for (const auto& part : parts) {
    credits->FadeInIndividualCredits(part);
    // The last part waits for the hold, the others for the stagger. Two parts with 0.7 and 8 take
    // 8.7 seconds, three with 0.5 and 8 take 9.
    co_await Seconds(part == parts.back() ? hold : stagger);
  }
  // The fades are only started here, so a caller has to leave time for them before it switches the
  // group off.
  for (const auto& part : parts) credits->FadeOutIndividualCredits(part);
  if (shade) credits->FadeOutIndividualCredits(shade);
}

void SetCabinLight(bool on) { Find<Elevator>()->object.FindChild("Elevator Cabin Light")->SetActive(on); }

// Runs the evening as a chain of named events. The constructor ties each name to a routine, and a
// routine leads on by setting the next dialogue or dispatching the next event. After the talk with
// Noah the path forks: one branch goes straight home, the other by way of the gate and the mine,
// and both come together at the objective "walk-home". Routines can overlap, so each one that adds
// a cutscene marker also removes it, except the last.
class SceneDirector_I0_1 : public SceneDirectorCommons {
  using Self = SceneDirector_I0_1;

 public:
  static void Describe(Type<Self>& type) { type.Base<SceneDirectorCommons>(); }

  SceneDirector_I0_1()
      : SceneDirectorCommons({.id = StorySceneId::I0_1,
                              .engineScene = "I-0_Drovia",
                              .name = "scenes.I0.name",
                              .place = "scenes.I0.place",
                              .date = "scenes.I0_1.date",
                              .timeOfDay = TimeOfDay::Evening,
                              .suppressFadeIn = true}) {
    // The event that bears the engine scene's name starts the intro.
    SceneEvent("I-0_Drovia", &Self::SceneIntro);
    InstantEvent("prompt-stairs", [] { WSPrompt::Show("WSPrompt Dora Stairs"); });
    InstantEvent("prompt-sprint", [] { WSPrompt::Show("WSPrompt Dora Sprint 1"); });
    InstantEvent("prompt-interact", [] { WSPrompt::Show(kInteractPrompt); });
    InstantEvent("hide-interact-prompt", [] { WSPrompt::Hide(kInteractPrompt); });
    SceneEvent("noah-calls", &Self::NoahCalls);
    SceneEvent("noah-connect-cell", &Self::NoahTakeOutCell);
    SceneEvent("walk-with-noah", &Self::WalkWithNoah);
    SceneEvent("decided-not-to-follow-noah", &Self::DecidedNotToFollowNoah);
    SceneEvent("decided-to-follow-noah", &Self::DecidedToFollowNoah);
    // Only sets a flag, which DecidedToFollowNoah polls. It does not matter whether Dora or Noah
    // gets to the stairs first.
    InstantEvent("player-reached-stairs", [this] { bReachedStairs = true; });
    SceneEvent("talk-at-gate", &Self::TalkAtGate);
    SceneEvent("talk-at-gate-over", &Self::TalkAtGatOver);
    SceneEvent("talk-at-mine", &Self::TalkAtMine);
    SceneEvent("enter-elevator", &Self::NoahEnterElevator);
    SceneEvent("elevator-moves", &Self::ElevatorMoves);
    SceneEvent("mine-cutscene", &Self::MineCutscene);
    SceneEvent("after-mine-cutscene", &Self::AfterMineCutscene);
    SceneEvent("noah-examine-boxes", &Self::NoahExamineBoxes);
    SceneEvent("finished-mine", &Self::FinishedSpaceship);
    SceneEvent("objective-open-cell-home", &Self::ObjectiveOpenCellHome);
    SceneEvent("opened-elevator", &Self::OpenedElevator);
    SceneEvent("elevator-credits", &Self::ElevatorCredits);
    SceneEvent("start-elevator-music", &Self::StartWalkMusic);
    SceneEvent("elevator-ride-over", &Self::ElevatorRideOver);
    SceneEvent("started-cook-talk", &Self::StartedCookTalk);
    SceneEvent("talked-to-cook", &Self::TalkedToCook);
    SceneEvent("dora-walk-into-apartment", &Self::DoraWalkIntoApartment);
  }

  void Unload() override {
    SceneDirectorCommons::Unload();
    // The intro's first wait is for this panel, so the scene can be left while it is still up. The
    // handle is empty if InitializeScene has not run.
    if (savegameExplanation && savegameExplanation->IsBeingShown()) savegameExplanation->HideImmediately();
  }

 private:
  void InitializeScene() override {
    SetHeartRate(90);
    savegameExplanation = FindEvenInactive<SavegameExplanation>();
    npcNoah = Cast::Noah();
    npcNoah->SetNextDialog(Dialog::I_0_Noah_calls);
    // The timer stays off until the player has chosen; both branches of the decision switch it on.
    npcNoah->GetDialogStarter()->bUseTimer = false;
    npcCook = Cast::Cook();
    npcCook->SetNextDialog(Dialog::I_0_Cook);
    npcCook->TurnToBack();
    Cast::Vendor()->SetNextDialog(Dialog::I_0_Vendor);
    Cast::OxyVendor()->SetNextDialog(Dialog::I_0_Oxy_vendor);
    Find<Elevator>()->bOnlyOneRide = true;

    menuPanel = FindEvenInactive<MenuPanel>();
    // All six buttons start disabled. ObjectiveOpenCellHome gives back the one for the logs when
    // the walk home begins.
    for (const auto& button : {menuPanel->messagesButton, menuPanel->newsButton, menuPanel->casesButton,
                               menuPanel->cluesButton, menuPanel->logsButton, menuPanel->glossaryButton}) {
      menuPanel->DisableMenuButton(button);
    }
    menuPanel->DisableCigarettes();
    investigationController->SetPreventInvestigationMode(true);
  }

  // --- Under the dome

  Routine SceneIntro() {
    co_await savegameExplanation->Show(12, 4);
    OpeningCutscene(NpcTarget(0), 0);
    player->Lean();
    audio->PlayWithIntro(Channel::Music1, Mx().ac_mx_prologue_intro_start, Mx().ac_mx_prologue_intro_loop, 0.6f);
    co_await Seconds(3);
    // The pan is started and left to run for 45 seconds while the credits play over it. The waits
    // add up: the first logo begins at 8.3 seconds and starts to fade at 17, the second begins at
    // 26 and starts to fade at 35, and the last wait ends at 38. That leaves about seven seconds
    // for WaitForSchedule, so longer credits would eat into this reserve.
    OpeningPan(0, 1, 45).Execute();
    co_await Seconds(3);
    // The scene suppresses the usual fade-in, so the picture has to be brought up here. It is not
    // awaited: the logo appears 5.3 seconds into the six.
    Fading::Instance()->FadeInPictureCustomDurationCo(6);
    co_await Seconds(5.3f);

    const auto credits = Find<Credits>();
    credits->goQuorvelLogo->SetActive(true);
    co_await ShowCredit(credits, {credits->quorvelLogoImage, credits->quorvelLogoText}, 0.7f, 8);
    co_await Seconds(9);
    credits->goQuorvelLogo->SetActive(false);
    credits->goOrleskLogo->SetActive(true);
    co_await ShowCredit(credits, {credits->orleskLogoImage, credits->orleskLogoTextTop, credits->orleskLogoTextBottom},
                        0.5f, 8);
    co_await Seconds(3);
    credits->goOrleskLogo->SetActive(false);

    DispatchSceneEvent("dateplace");
    // Following starts only when the pan is over, so that the two do not compete for the camera.
    co_await camera->WaitForSchedule();
    camera->FollowPlayer();
    co_await player->Unlean();
    WSPrompt::Show("WSPrompt Dora Walk");
  }

  Routine NoahCalls() {
    player->Stop();
    AddCutsceneMarker();
    npcNoah->LoadAndStartDialog();
    audio->FadeOut(Channel::Music1, 3);
    CloseInOn(2, 5);
    co_await Seconds(0.1f);
    audio->PlaySting(Sting().ac_mx_prologue_intro_end);
    co_await Seconds(1);
    co_await player->WalkTo(1);
    co_await WaitForDialog(npcNoah);

    // The first dialogue was set in InitializeScene. This one can be set only when that has ended,
    // and it starts a frame later, after the marker has gone.
    npcNoah->SetNextDialog(Dialog::I_0_Noah_talk);
    co_await NextFrame();
    RemoveCutsceneMarker();
    npcNoah->LoadAndStartDialog();
  }

  Routine NoahTakeOutCell() {
    AddCutsceneMarker();
    co_await npcNoah->WaitForMovement();
    co_await player->WaitForMovement();
    co_await npcNoah->TakeOutCell();
    co_await player->TakeOutCell();
    co_await Seconds(1);
    // The sparks aim at a point beside the player, not at her communicator's own position. With
    // her at (10, 2) they go to (10.4, 1.8).
    TransferData(npcNoah->GetCellPosition(), player->Position() + Vec2(0.4f, -0.2f));
    co_await Seconds(2);
    npcNoah->PutAwayCell();
    co_await player->PutAwayCell();
    RemoveCutsceneMarker();
  }

  // Both walkers take the same way and differ only in where they stop: Noah at target 11, Dora at
  // 24. The handle is held by value because the walk lasts many frames.
  static Routine WalkDownIntoTheDome(Ref<CharacterController> walker, int lastTarget) {
    co_await walker->WalkTo(2);
    co_await walker->WalkTo(6);
    co_await walker->WalkDownSideStairs(3);
    co_await walker->WalkTo(lastTarget);
  }

  Routine WalkWithNoah() {
    // Dora's walk runs on its own beside Noah's and sets off three seconds after his, from two
    // waits of 1.5. This event ends when he arrives; the marker belongs to her routine and may
    // last longer.
    StartRoutine(DoraWalkWithNoah());
    co_await WalkDownIntoTheDome(npcNoah, 11);
  }

  Routine DoraWalkWithNoah() {
    AddCutsceneMarker();
    co_await Seconds(1.5f);
    camera->FollowPlayer();
    player->LookToTheLeft();
    co_await Seconds(1.5f);
    co_await WalkDownIntoTheDome(player, 24);
    player->LookToTheLeft();
    RemoveCutsceneMarker();
  }

  Routine DecidedNotToFollowNoah() {
    npcNoah->SetNextDialog(Dialog::I_0_Noah_ttyl);
    ZoomAndFollowPlayer(ZoomLevel::Normal, 3);
    npcNoah->GetDialogStarter()->bUseTimer = true;
    objectiveManager->SetLocalizedObjective("objective.walk-home");
    SetCollider("ObjectiveArrowDomeStairs", true);
    DispatchSceneEvent("objective-open-cell-home");
    co_await NextFrame();
  }

  Routine ObjectiveOpenCellHome() {
    menuPanel->EnableMenuButton(menuPanel->logsButton);
    for (const char* tutorial : {"tutorial-ui-cell-objective", "tutorial-ui-cell-logs", "tutorial-ss-open-cell"})
      DispatchSceneEvent(tutorial);
    co_await NextFrame();
  }

  // --- With Noah to the mine

  Routine DecidedToFollowNoah() {
    // The stairs are out of the way while she follows Noah. FinishedSpaceship puts them back for
    // the walk home.
    Named(kGroundStairs).SetActive(false);
    ZoomAndFollowPlayer(ZoomLevel::Normal, 3);
    gameState->bDecidedToFollowNoah = true;
    audio->PlayAndFadeIn(Channel::Music1, Mx().ac_mx_prologue_intro_loop, 0.5f, 5);
    objectiveManager->SetLocalizedObjective("objective.follow-noah");
    npcNoah->SetNextDialog(Dialog::I_0_Noah_walk_to_mine);
    npcNoah->GetDialogStarter()->bUseTimer = true;

    // Noah runs ahead and then waits, frame by frame, for the player to reach the stairs. The flag
    // is not cleared, so if she got there while he was running he climbs without a pause.
    co_await npcNoah->RunTo(4);
    while (!bReachedStairs) co_await NextFrame();
    co_await npcNoah->WalkUpSideStairs(5);
    co_await npcNoah->WalkTo(26);
  }

  Routine TalkAtGate() {
    // The gate can be reached without Noah too. Leaving before the marker is added keeps the count
    // of markers even.
    if (!gameState->bDecidedToFollowNoah) co_return;
    AddCutsceneMarker();
    SetHeartRate(99);
    player->Stop();
    npcNoah->SetNextDialog(Dialog::I_0_Noah_restricted_area);
    co_await NextFrame();
    RemoveCutsceneMarker();
    npcNoah->LoadAndStartDialog();
    co_await NextFrame();
    co_await player->WalkTo(25);
    co_await npcNoah->WaitForMovement();

    const Ref<Object> gate = Named("Restricted Area Gate");
    audio->PlaySfxOn(Sfx().restricted_area_door_enter_code, gate);
    co_await npcNoah->Interact();
    gate->Get<Animator>()->SetBool("open", true);
    audio->PlaySfxOn(Sfx().restricted_area_door_open, gate);
    // The blocker is destroyed, not switched off, so the way stays open for as long as the scene
    // is loaded.
    Named("RestrictedAreaBlocker").Destroy();
    co_await player->WaitForMovement();
  }

  Routine TalkAtGatOver() {
    SetCollider("ObjectiveArrowGate", true);
    npcNoah->SetNextDialog(Dialog::I_0_Noah_walk_to_mine);
    co_await npcNoah->RunTo(7);
  }

  Routine TalkAtMine() {
    AddCutsceneMarker();
    audio->FadeOutAndStop(Channel::Music1, 4);
    npcNoah->SetNextDialog(Dialog::I_0_Noah_before_elevator);
    co_await NextFrame();
    npcNoah->LoadAndStartDialog();
    player->Stop();
    co_await player->WalkTo(13);
    RemoveCutsceneMarker();
  }

  Routine NoahEnterElevator() {
    AddCutsceneMarker();
    npcNoah->Stop();
    co_await NextFrame();
    co_await npcNoah->WalkTo(27);
    co_await NextFrame();
    co_await npcNoah->Interact();
    co_await Seconds(0.5f);
    npcNoah->LookToTheLeft();
    co_await Seconds(0.5f);

    co_await player->WaitForMovement();
    // Not awaited, so that both step into the lift together. The routine waits for Noah's walk
    // alone.
    player->WalkTo(31);
    co_await npcNoah->WalkTo(30);
    co_await Seconds(1);
    RemoveCutsceneMarker();
    // Both events wait for the same dialogue to end and then run side by side. The lift needs
    // about 6.7 seconds for its rise, 10 at 1.5 a second, and the fade to black begins three
    // seconds in, with the lift about 4.5 up.
    DispatchSceneEvent("elevator-moves");
    DispatchSceneEvent("mine-cutscene");
  }

  Routine ElevatorMoves() {
    constexpr float kRise = 10, kSpeed = 1.5f, kRiderHeight = 0.5f;
    co_await WaitForDialog(npcNoah);
    const Ref<Object> lift = Named(kDomeElevator);
    // Kept in a member because MineCutscene sends the lift back to this point.
    v3DomeElevatorStart = lift->Position();
    const Vec2 goal = v3DomeElevatorStart + Vec2(0, kRise);
    // As a kinematic body the player is not pulled by gravity while her position is set by hand.
    // AfterMineCutscene undoes this.
    player->PlayerRigid->isKinematic = true;
    audio->PlaySfxOn(Sfx().restricted_area_elevator_start, lift);
    while (lift->Position().y < goal.y) {
      // One step is the speed times the frame's length, 0.025 at 60 frames a second. The riders
      // keep their x and take the lift's height plus 0.5: a lift that starts at y 2 carries them
      // from 2.5 up to 12.5.
      lift->SetPosition(MoveTowards(lift->Position(), goal, kSpeed * Time::Delta()));
      for (Object* rider : {&player->object, &npcNoah->object})
        rider->SetPosition({rider->Position().x, lift->Position().y + kRiderHeight});
      co_await NextFrame();
    }
  }

  Routine MineCutscene() {
    AddCutsceneMarker();
    co_await WaitForDialog(npcNoah);
    co_await Seconds(3);
    co_await PictureCutscene("mine", Sting().ac_mx_prologue_mine_sting, [this] {
      camera->BeginSchedule().SkipToPosition(5).AndSimultaneously().SkipToZoomLevel(ZoomLevel::Close).Execute();
      TeleportToTarget(npcNoah, 30);
      TeleportToTarget(player, 31);
      // By now at least twelve seconds have passed since the dialogue, three before the cutscene
      // and nine within it, so the ride of 6.7 seconds is over. With a slower lift the loop in
      // ElevatorMoves would still be running and would lift them all again.
      Named(kDomeElevator).SetPosition(v3DomeElevatorStart);
    });
    RemoveCutsceneMarker();
    DispatchSceneEvent("after-mine-cutscene");
  }

  Routine AfterMineCutscene() {
    AddCutsceneMarker();
    StartDialog(npcNoah, Dialog::I_0_Noah_mine);
    // Started on its own, so that Noah leaves the lift while Dora walks and the camera pans.
    StartRoutine(NoahLeaveDomeElevator());
    // Physics takes hold of her again before she walks.
    player->PlayerRigid->isKinematic = false;
    camera->BeginSchedule().PanSmoothWithDuration(6, 4).Execute();
    co_await player->WalkTo(7);
    player->LookToTheRight();
    RemoveCutsceneMarker();
  }

  Routine NoahLeaveDomeElevator() {
    co_await npcNoah->WalkTo(13);
    npcNoah->LookToTheLeft();
  }

  Routine NoahExamineBoxes() {
    co_await npcNoah->WalkTo(29);
    npcNoah->Stop();
    co_await NextFrame();
    co_await npcNoah->KneelExamine();
  }

  Routine FinishedSpaceship() {
    ZoomAndFollowPlayer(ZoomLevel::Normal, 3);
    SetHeartRate(92);
    npcNoah->SetNextDialog(Dialog::I_0_Noah_ttyl);
    objectiveManager->SetLocalizedObjective("objective.walk-home");
    SetCollider("ObjectiveArrowDomeStairs", true);
    SetCollider("ObjectiveArrowMine", true);
    DispatchSceneEvent("objective-open-cell-home");
    // The stairs have been inactive since the decision to follow Noah, so they are reached through
    // their parent. The lookup by name alone finds active objects only and would throw.
    Named("Stairs", kGroundStairs).SetActive(true);
    co_await NextFrame();
  }

  // --- Home

  /// The door is open: the next step is into the cab, whose panel is offered only from inside. The hint goes where
  /// the panel comes within reach; a door that shuts on her again offers itself.
  Routine OpenedElevator() {
    WSPrompt::Hide(kInteractPrompt);
    WSPrompt::Show(kStepInPrompt);
    // The press that fired this opens the door after it.
    co_await NextFrame();
    // The loop ends when the door shuts, or at once if there is no door to ask. Without the
    // frame's wait before it, the door would still count as closed and the hint would vanish
    // immediately.
    const auto door = Named("ElevatorDoor_top").Get<SameLevelDoor>();
    while (door && door->IsOpen()) co_await NextFrame();
    WSPrompt::Hide(kStepInPrompt);
  }

  Routine ElevatorCredits() {
    DispatchSceneEvent("start-elevator-music");
    const auto credits = Find<Credits>();
    SetCabinLight(true);
    co_await Seconds(2);
    // Nine entries of 3.5 seconds and one of 4 make 35.5. With the two seconds before and the four
    // after, the credits take 41.5 seconds and a few frames, which the ride has to leave room for.
    // The next entry begins while the last one is still fading, as ShowCredit does not wait for
    // that.
    for (const CreditGroup& credit : StaffCredits(*credits)) {
      credit.group->SetActive(true);
      if (credit.waitsAFrame) co_await NextFrame();
      const Ref<Object> shade = credit.group->FindChild("Shade");
      // A group without a child named "Shade" passes an empty handle, and its texts fade alone.
      co_await ShowCredit(credits, credit.texts, 0.5f, 3, shade ? shade->Get<Graphic>() : nullptr);
    }
    co_await Seconds(4);
    for (const auto& group : {credits->goStoryCredits, credits->goMusicCredits, credits->goArtCredits,
                              credits->goProgrammingCredits, credits->goVOCredits, credits->goLocaCredits}) {
      group->SetActive(false);
    }
  }

  Routine StartWalkMusic() {
    audio->PlayAndFadeInWithIntro(Channel::Layer1, Mx().ac_mx_prologue_walk_intro, Mx().ac_mx_prologue_walk_loop_calm,
                                  0.5f, 1);
    // The second layer starts silent together with the first. ElevatorRideOver then only has to
    // change volumes, and the music goes over to the fuller layer without a fresh start.
    audio->Play(Channel::Layer2, Mx().ac_mx_prologue_walk_loop_bigger, 0.f);
    co_await NextFrame();
  }

  Routine ElevatorRideOver() {
    SetCabinLight(false);
    co_await NextFrame();
    audio->FadeOutAndStop(Channel::Layer1, 3);
    audio->FadeTo(Channel::Layer2, 0.5f, 3);
  }

  Routine StartedCookTalk() { co_await npcCook->TurnToFrontal(); }

  Routine TalkedToCook() {
    npcCook->SetNextDialog(Dialog::I_0_Cook_final);
    // He turns his back again, as InitializeScene had him, until "started-cook-talk" turns him
    // round once more.
    npcCook->TurnToBack();
    co_await NextFrame();
  }

  /// The scene switch lifts the cutscene marker.
  Routine DoraWalkIntoApartment() {
    player->Stop();
    AddCutsceneMarker();
    // Music and scene change run beside the walk. The transition is asked for after about 4.1
    // seconds, whether or not Dora has reached the last target.
    StartRoutine(FinishMusicThenLevel());
    co_await player->WalkTo(8);
    camera->BeginSchedule().ZoomLinearWithDuration(ZoomLevel::Close, 1.5f).AndAfterwards().FollowPlayer(true).Execute();
    co_await player->WalkUpFrontStairs(9);
    co_await player->WalkTo(10);
  }

  Routine FinishMusicThenLevel() {
    audio->FadeOutAndStop(Channel::Layer2, 4);
    // A tenth of a second longer than the fade, so the music is out before the scene changes.
    co_await Seconds(4.1f);
    objectiveManager->RemoveAllObjectives();
    co_await NextFrame();
    StartSceneTransition(StorySceneId::I0_2, false);
  }

  Ref<NpcController> npcNoah, npcCook;
  Ref<MenuPanel> menuPanel;
  Ref<SavegameExplanation> savegameExplanation;
  // Set by an event and read by Noah's wait at the stairs.
  bool bReachedStairs = false;
  // Valid only once ElevatorMoves has begun to lift; MineCutscene reads it after that.
  Vec2 v3DomeElevatorStart;
};

}  // namespace

// The one name here that the linker sees. RegisterDirectorsTypes calls it to make the class known
// to the engine.
void AddSceneDirector_I0_1(TypeRegistry& types) { types.Add<SceneDirector_I0_1>(); }

}  // namespace sorvane
