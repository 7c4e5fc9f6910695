// The prologue's second half: Dora's lesson, the alarm, and seventy seconds in which to reach the safe room.
#include "characters/Extra.h"
#include "characters/ExtraController.h"
#include "communicator/CaseAnswers.h"
#include "communicator/CaseEvaluation.h"
#include "communicator/CasesPanel.h"
#include "communicator/MenuPanel.h"
#include "communicator/NewsPanel.h"
#include "directors/Staging.h"
#include "effects/DisplayComponents.h"
#include "effects/Lights.h"
#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "investigation/InvestigationController.h"
#include "localization/LocalizedUiText.h"
#include "scenes/LevelSectionManager.h"
#include "ui/ForegroundItem.h"
#include "ui/WSPrompt.h"
#include "world/Bench.h"
#include "world/BrokenDoor.h"
#include "world/CountdownTimer.h"
#include "world/SameLevelDoor.h"

namespace sorvane {
namespace {

// Drives the evening by named events: the constructor ties each id to a routine, a short action or
// a dialogue gate, and routines and the countdown fire further ids to move the story on. The
// lesson leads to a submitted case sheet, the alarm starts a chain of blasts, and the flight
// starts the clock. The last blast can be set off by the clock or by Dora's arrival in the safe
// room, and a pair of flags lets it run only once. The outcome travels to the next scene in
// gameState->escapedInProlog.
constexpr const char* kCase = CaseId("solar-system");
constexpr char kCorridorLight[] = "Residential area light";
constexpr char kPullPrompt[] = "Pull prompt";
// The first two pulls go through Heave and the last through LastHeave. Heave has just two
// variants, so with a value of 4 here the third pull would repeat the second one, and the prompt
// would need a text for pull-3.
constexpr int kPulls = 3;
constexpr char kEntranceStairs[] = "Stairs Frontal Apt. Entrance";
constexpr char kInsideStairs[] = "Stairs Frontal Apt. Inside";
constexpr int kApartmentSection = 3;
constexpr int kSafeRoomSection = 5;
// Compared with an extra's currentLevel, whereas kSafeRoomSection is given to the level section
// manager. The two numberings differ, so 5 and 6 both stand for the safe room.
constexpr int kSafeRoomLevel = 6;
/// Those who live higher up are cut off from the stairs.
constexpr int kHighestLevelThatFlees = 4;
/// Seconds of the fade to black when Dora is not in the shelter, and of the dark after it.
constexpr float kLostFade = 2.5f, kLostDark = 1;

// What the speakers say on one call, and the countdown reading, in seconds left, at which the next
// event is due.
struct Announcement {
  Dialog dialog;
  float nextEventAt;
};
// StartTimer books the first call for 40 seconds left, and each entry books the one after it: 30,
// 20, then 10. The 0 in the last entry tells PlayTimerAnnouncement to book the final explosion
// instead of a fifth call, so the 0 must stay at the end and the readings must fall.
constexpr std::array<Announcement, 4> kAnnouncements{{{Dialog::I_0_Speaker_40, 30},
                                                      {Dialog::I_0_Speaker_30, 20},
                                                      {Dialog::I_0_Speaker_20, 10},
                                                      {Dialog::I_0_Speaker_10, 0}}};

Object& ExplosionParticles() { return Named("Particle systems", "Explosion particles"); }

// Both the flight and the final blast go through this list, so an extra whose animator is switched
// off neither runs nor falls.
std::vector<Ref<ExtraController>> AnimatedExtras() {
  auto extras = FindAll<ExtraController>();
  std::erase_if(extras, [](const Ref<ExtraController>& extra) { return !extra->Get<Animator>()->IsEnabled(); });
  return extras;
}

// Cutscene markers are paired across routines as well as within them. ArrivedInEscapeRoom and the
// losing branch of Explosion each add one that only TransitionToDizesQuarter removes, so a new way
// into the finale has to bring exactly one marker with it.
class SceneDirector_I0_2 : public SceneDirectorCommons {
  using Self = SceneDirector_I0_2;

 public:
  static void Describe(Type<Self>& type) { type.Base<SceneDirectorCommons>(); }

  SceneDirector_I0_2()
      : SceneDirectorCommons({.id = StorySceneId::I0_2,
                              .engineScene = "I-0_Drovia",
                              .name = "scenes.I0_2.name",
                              .place = "scenes.I0.place",
                              .date = "scenes.I0_2.date",
                              .timeOfDay = TimeOfDay::Evening,
                              .suppressFadeOut = true}) {
    SceneEvent("I-0_Drovia", &Self::SceneIntro);
    InstantEvent("prompt-talk", [] { WSPrompt::Show("WSPrompt Dora Talk"); });
    InstantEvent("prompt-sprint", [] { WSPrompt::Show("WSPrompt Dora Sprint 1"); });
    InstantEvent("started-teacher-talk", [] { WSPrompt::Hide("WSPrompt Dora Talk"); });
    SceneEvent("first-dialog-with-teacher-over", &Self::FirstTalkWithTeacherOver);
    InstantEvent("second-dialog-with-teacher-over", [] { DispatchSceneEvent("tutorial-ss-investigation-mode"); });
    SceneEvent("show-solar-map", &Self::ShowSolarMap);
    SceneEvent("teacher-send-sheet", &Self::TeacherSendSheet);
    SceneEvent("third-dialog-with-teacher-over", &Self::ThirdDialogWithTeacherOver);
    SceneEvent("sat-down-on-bench", &Self::SatDownOnBench);
    SceneEvent("show-plan-elevator", &Self::ShowFloorPlan);
    SceneEvent("show-plan-living-area", &Self::ShowFloorPlan);
    InstantEvent("show-emergency-plan", [this] {
      player->Stop();
      FloorPlan->ShowItemInForeground(1);
    });
    SceneEvent("case-sheet-submitted", &Self::CaseSheetSubmitted);

    SceneEvent("start-alarm", &Self::StartAlarm);
    SceneEvent("schedule-explosions", &Self::ScheduleExplosions);
    SceneEvent("generic-explosion", &Self::SecondExplosion);
    SceneEvent("finished-last-dialog-with-teacher", &Self::FinishedLastDialogWithTeacher);
    SceneEvent("start-timer", &Self::StartTimer);
    SceneEvent("start-smoke", &Self::StartSmoke);
    SceneEvent("play-timer-announcement", &Self::PlayTimerAnnouncement);
    SceneEvent("debris-fall", &Self::DebrisFall);
    SceneEvent("start-helping-sequence", &Self::StartHelpingSequence);
    SceneEvent("noah-coming-to-hs", &Self::NoahComingToHS);
    // Ends what StartHelpingSequence began: the camera follows Dora again and the countdown paused
    // there goes on. Without this event the clock would stand still and no further announcement
    // would come.
    InstantEvent("finished-woman-dialog", [this] {
      camera->BeginSchedule().FollowPlayer(true).Execute();
      countdown->ContinueTimer();
      ShowPullPrompt();
    });
    SceneEvent("start-saving-woman", &Self::StartSavingWoman);
    SceneEvent("stopped-saving-woman", &Self::PlayerRunsAwayWhileHelpingWoman);
    SceneEvent("saved-woman", &Self::SavedWoman);
    SceneEvent("noah-running-away", &Self::NoahRunningAway);
    SceneEvent("arrived-in-escape-room", &Self::ArrivedInEscapeRoom);
    SceneEvent("final-explosion", &Self::Explosion);
    SceneEvent("big-explosion", &Self::BigExplosion);
    SceneEvent("transition-to-dizes-quarter", &Self::TransitionToDizesQuarter);

    // A gate answers with a branch number counted from 1. In this gate and the next three, 1 means
    // yes and 2 means no.
    Gate("late-to-lesson", [this] { return gameState->bDecidedToFollowNoah ? 1 : 2; });
    Gate("ghara-correct", [this] { return caseEvaluation->bSolvedGhara ? 1 : 2; });
    Gate("solved-new-joran", [this] { return caseEvaluation->bSolvedNewJoran ? 1 : 2; });
    Gate("solved-tyllanium", [this] { return caseEvaluation->bSolvedTyllanium ? 1 : 2; });
    // Has three branches: no correct answer gives 1, one gives 2, and two or more give 3.
    Gate("nr-of-correct-answers",
         [this] { return 1 + std::min(caseEvaluation->numberOfCorrectAnswersSolarSystem, 2); });
  }

 private:
  void InitializeScene() override {
    SetHeartRate(90);
    npcNoah = Cast::Noah();
    npcNoah->SetNextDialog(Dialog::I_0_Noah_calls);
    npcNoah->GetDialogStarter()->bUseTimer = false;
    npcTeacher = Cast::Teacher();
    npcTeacher->SetNextDialog(Dialog::I_0_Teacher_1);
    npcWoman = Cast::Woman();
    npcWoman->SetNextDialog(Dialog::I_0_Woman);
    npcWoman->BeStuckInDoor();

    goSpeakers = Named("Speakers");
    countdown = Find<CountdownTimer>();
    FloorPlan = FindEvenInactive<ShowItemIdentifier>()->Get<ForegroundItem>();
    safeRoomDoor = Named("Safe Room Door").Get<SameLevelDoor>();
    brokenDoor = Named("Broken Door").Get<BrokenDoor>();
    // ShowPullPrompt switches this object on and off, so it must be found even while inactive. The
    // result may be null, which ShowPullPrompt checks.
    pullPrompt = FindObject(kPullPrompt, Search::IncludeInactive);
    newsPanel = FindEvenInactive<NewsPanel>();
    casesPanel = FindEvenInactive<CasesPanel>();
    caseEvaluation = FindEvenInactive<CaseEvaluation>();

    menuPanel = FindEvenInactive<MenuPanel>();
    // ThirdDialogWithTeacherOver gives back the cases and news buttons; the other three stay
    // disabled for the whole scene.
    for (const auto& button : {menuPanel->messagesButton, menuPanel->newsButton, menuPanel->cluesButton,
                               menuPanel->casesButton, menuPanel->glossaryButton}) {
      menuPanel->DisableMenuButton(button);
    }
    menuPanel->DisableCigarettes();
    investigationController->SetPreventInvestigationMode(true);
  }

  // Watches for Dora moving while she is at the broken door, which counts as giving up.
  // StartSavingWoman sets the flag only after its own walk to the door, or that walk would be
  // taken for running away.
  void OnUpdate() override {
    if (!pulling || player->MovementSpeed() == 0) return;
    DispatchSceneEvent("stopped-saving-woman");
    // Cleared here as well as in the handler, so that one departure sends one event even if the
    // handler runs later.
    pulling = false;
  }

  // --- The lesson

  Routine SceneIntro() {
    AddCutsceneMarker();
    // This part of the stairs stays off until StartAlarm switches it on again.
    Named(kEntranceStairs).Child(0).SetActive(false);
    OpeningCutscene(NpcTarget(10), kApartmentSection);
    co_await NextFrame();
    camera->BeginSchedule()
        .SkipToZoomLevel(ZoomLevel::Close)
        .AndSimultaneously()
        .SkipToPlayer()
        .AndAfterwards()
        .FollowPlayer(true)
        .Execute();
    co_await Seconds(1);
    RemoveCutsceneMarker();
    // Dora counts as lost until ArrivedInEscapeRoom sets this to true. Explosion,
    // TransitionToDizesQuarter and the news in the next scene all read it.
    gameState->escapedInProlog = false;
    objectiveManager->SetLocalizedObjective("objective.get-on-the-computer");
  }

  Routine FirstTalkWithTeacherOver() {
    // Off for the rest of the lesson; FinishedLastDialogWithTeacher switches it back on when the
    // flight begins.
    Named(kInsideStairs).Child(0).SetActive(false);
    npcTeacher->SetNextDialog(Dialog::I_0_Teacher_2);
    DispatchSceneEvent("tutorial-ss-investigation-mode");
    objectiveManager->SetLocalizedObjective("objective.examine-poster");
    investigationController->SetPreventInvestigationMode(false);
    co_await NextFrame();
  }

  Routine ShowSolarMap() {
    FloorPlan->ShowItemInForeground(0);
    // The map can be opened again and again, but only the first look may move the objective and
    // the teacher's dialogue on. A later look would otherwise set the lesson back to its third
    // talk.
    if (!std::exchange(bInvestigatedSolarSystemMap, true)) {
      objectiveManager->SetLocalizedObjective("objective.talk-to-teacher");
      npcTeacher->SetNextDialog(Dialog::I_0_Teacher_3);
    }
    co_await NextFrame();
  }

  // The item's object may be inactive, so it is switched on and given a frame before it is shown.
  Routine ShowFloorPlan() {
    FloorPlan->object.SetActive(true);
    co_await NextFrame();
    FloorPlan->ShowItemInForeground(0);
  }

  // Taking out the cell is awaited so that it is in Dora's hand before the transfer runs from the
  // teacher's cell to hers. Putting it away is not, so control returns while that is still going
  // on.
  Routine TeacherSendSheet() {
    AddCutsceneMarker();
    co_await player->TakeOutCell();
    co_await Seconds(1);
    npcTeacher->KneelExamine();
    TransferData(npcTeacher->GetCellPosition(), player->Position() + Vec2(0.2f, -0.2f));
    co_await Seconds(2);
    player->PutAwayCell();
    RemoveCutsceneMarker();
  }

  Routine ThirdDialogWithTeacherOver() {
    DispatchSceneEvent("tutorial-ui-cell-news");
    DispatchSceneEvent("tutorial-ui-cell-cases");
    menuPanel->EnableMenuButton(menuPanel->casesButton);
    menuPanel->EnableMenuButton(menuPanel->newsButton);
    newsPanel->addNewNews("the-rise-of-tyllanium");
    casesPanel->addNewCase(kCase);
    co_await NextFrame();

    npcTeacher->SetNextDialog(Dialog::I_0_Teacher_4);
    Find<Bench>()->Get<Collider>()->SetEnabled(true);
    DispatchSceneEvent("tutorial-ss-bench");
    co_await NextFrame();

    casesPanel->SetCaseReadyForSubmission(kCase);
    objectiveManager->RemoveAllObjectives();
    objectiveManager->AddObjective("objective.submit-sheet", false);
    objectiveManager->AddObjective("objective.sit-down", false);
    // Arms SatDownOnBench, which ticks off the objective. Sitting down before this point, or a
    // second time, changes nothing.
    bObjectiveToSitDownActive = true;
    objectiveManager->ShowDefaultObjectivesAddedMessage();
  }

  Routine SatDownOnBench() {
    if (!std::exchange(bObjectiveToSitDownActive, false)) co_return;
    objectiveManager->ObjectiveCompleted("objective.sit-down");
    objectiveManager->ShowDefaultObjectivesAddedMessage();
    co_await NextFrame();
  }

  // The sheet can be sent from the bench, so the cell is put away and Dora stands up, each awaited
  // in turn, before the teacher speaks.
  Routine CaseSheetSubmitted() {
    AddCutsceneMarker();
    co_await player->PutAwayCell();
    if (player->GetPosture() == Posture::Sitting) co_await player->StandUpFront();
    // Must come before the dialogue starts, because the gates for single answers and for their
    // number read their results from caseEvaluation.
    caseEvaluation->EvaluateCase(kCase);
    StartDialog(npcTeacher, Dialog::I_0_Teacher_sheet_submitted);
    co_await NextFrame();
    RemoveCutsceneMarker();
  }

  // --- The alarm

  Routine StartAlarm() {
    SetHeartRate(110);
    // Starts the chain of blasts at once, two seconds before the light turns red and the beacons
    // spin.
    DispatchSceneEvent("schedule-explosions");
    Named(kEntranceStairs).Child(0).SetActive(true);
    Named("Stairs Frontal_0-1").Child(1).SetActive(false);
    Named("Blockers", "RubbleBlocker").SetActive(true);
    co_await Seconds(2);

    Find<AmbientLightController>()->GradualAmbientLightChange({1, 0.43f, 0.43f});
    npcTeacher->TurnToBack();
    for (const auto& beacon : FindAll<AlarmLightIdentifier>()) {
      beacon->Get<Animator>()->SetBool("spin", true);
      // The beacons come on one per frame, so ten of them take ten frames, and the siren waits for
      // the last.
      beacon->object.Child(0).SetActive(true);
      co_await NextFrame();
    }
    audio->PlaySfxLoop(Sfx().ac_sfx_alarm_siren);
    // Awaited so that the loop below takes over when the opening sound has ended rather than
    // playing over it.
    co_await audio->PlaySfx(Sfx().ac_sfx_prologue_panic_start);
    audio->PlaySfxLoop2(Sfx().ac_sfx_prologue_panic_loop);
  }

  // Sets off one blast, waits a random whole number of seconds between 5 and 15, then dispatches
  // itself again. The chain ends at the first check after bTimeUp is set, which happens at the
  // announcement for 10 seconds left, not at zero.
  Routine ScheduleExplosions() {
    DispatchSceneEvent("generic-explosion");
    co_await Seconds(static_cast<float>(Random::Range(5, 15)));
    if (!bTimeUp) DispatchSceneEvent("schedule-explosions");
  }

  // Despite its name this handles every blast that ScheduleExplosions sends, the first included.
  // The particles stay on while the corridor light flickers.
  Routine SecondExplosion() {
    camera->ExecuteParallelShake(0.5f, 1, 0, 0.1f);
    audio->PlaySfx(Sfx().ac_sfx_explosion_muffled);
    ExplosionParticles().SetActive(true);
    if (const auto light = FindObject(kCorridorLight)) {
      // The light goes off for 0.2 seconds, on for 0.1 and off for 1, so the flicker takes about
      // 1.3 seconds before the light is put back on for good.
      for (const auto [on, seconds] : {std::pair(false, 0.2f), std::pair(true, 0.1f), std::pair(false, 1.f)}) {
        light->SetActive(on);
        co_await Seconds(seconds);
      }
      light->SetActive(true);
      co_await NextFrame();
    } else {
      Log::Info("Object is null");
    }
    ExplosionParticles().SetActive(false);
  }

  Routine FinishedLastDialogWithTeacher() {
    npcTeacher->SetNextDialog(Dialog::I_0_Teacher_alarm);
    camera->BeginSchedule().ZoomLinearWithDuration(ZoomLevel::Normal, 1).AndAfterwards().FollowPlayer(true).Execute();
    MakeExtrasRunToSafeRoom();
    co_await Seconds(1);

    Named(kInsideStairs).Child(0).SetActive(true);
    audio->PlayWithIntro(Channel::Layer1, Mx().ac_mx_prologue_escape_start, Mx().ac_mx_prologue_escape_loop, 0.8f);
    // Layer2 starts silent next to Layer1, so ArrivedInEscapeRoom can cross over to the reduced
    // music by changing volumes alone.
    audio->Play(Channel::Layer2, Mx().ac_mx_prologue_escape_loop_reduced, 0.f);
    SetCollider("WSPrompt Dora Sprint 2", true);
    WSPrompt::Show("WSPrompt Dora Sprint 2");
    DispatchSceneEvent("start-timer");
    objectiveManager->SetLocalizedObjective("objective.run");
    DispatchSceneEvent("start-smoke");
  }

  // Needs both tests: an extra to the right of the door but on another level is still outside.
  bool IsInSafeRoom(const ExtraController& extra) const {
    return extra.extra->currentLevel == kSafeRoomLevel && extra.Position().x > safeRoomDoor->Position().x;
  }

  // Level numbers grow downwards here. An extra on level 3 is above the cut-off and panics on its
  // own level, while one on level 4 or 5 runs for the shelter. Extras already inside are left as
  // they are.
  void MakeExtrasRunToSafeRoom() const {
    for (const auto& extra : AnimatedExtras()) {
      if (extra->extra->currentLevel < kHighestLevelThatFlees) {
        extra->EnterDumbSameLevelPanicBehaviour(true, Random::Range(1.f, 3.5f));
      } else if (!IsInSafeRoom(*extra)) {
        extra->EnterRunToSafeRoomBehaviour(true, Random::Range(1.f, 3.5f));
      }
    }
  }

  // With 70 seconds on the clock and the first call booked for 40, half a minute passes before the
  // speakers are heard.
  Routine StartTimer() {
    countdown->startTimer(70, false);
    co_await NextFrame();
    countdown->StartEventAtTime("play-timer-announcement", 40);
  }

  // Plays one entry of kAnnouncements on every speaker and books the next event. On the fourth
  // call the entry holds 0, so bTimeUp becomes true and the final explosion is booked for the end
  // of the countdown.
  Routine PlayTimerAnnouncement() {
    const Announcement announcement = kAnnouncements.at(nrOfTimerAnnouncements);
    bTimeUp = announcement.nextEventAt == 0;
    countdown->StartEventAtTime(bTimeUp ? "final-explosion" : "play-timer-announcement", announcement.nextEventAt);
    for (const auto& speaker : goSpeakers->GetAllInChildren<DialogStarter>()) {
      speaker->SetNextDialog(announcement.dialog);
      speaker->LoadAndStartDialog();
      co_await NextFrame();
    }
    // Raised only after the speakers have started, one per frame. That is early enough because the
    // next call is ten seconds of countdown away.
    ++nrOfTimerAnnouncements;
    co_await NextFrame();
  }

  // Thickens the smoke over 60 seconds of game time, measured apart from the countdown, so it
  // keeps growing while the clock is paused for the woman's dialogue.
  Routine StartSmoke() {
    constexpr float kSeconds = 60, kThickest = 0.2f;
    constexpr Color kSoot{0.1f, 0, 0, 0};
    Object& smoke = Named("Particle systems", "Corridor smoke");
    smoke.SetActive(true);
    const auto systems = smoke.GetAllInChildren<ParticleSystem>();
    for (const float start = Time::Now(); Time::Now() - start < kSeconds; co_await NextFrame()) {
      // The opacity grows evenly: after 30 seconds it is 0.2 * 30 / 60 = 0.1. Only the two middle
      // colours get it; the first and last keep an alpha of 0.
      const Color thickest = kSoot.WithAlpha(kThickest * (Time::Now() - start) / kSeconds);
      for (const auto& system : systems) system->colors = {kSoot, thickest, thickest, kSoot};
    }
  }

  Routine DebrisFall() {
    Object& debris = Named("metal-piece-fall");
    debris.Get<Animator>()->SetBool("fall", true);
    audio->PlaySfxOn(Sfx().drovia_debris_falling, debris);
    debris.Child(0).SetActive(true);
    co_await NextFrame();
  }

  // --- The woman in the door

  Routine StartHelpingSequence() {
    AddCutsceneMarker();
    player->Stop();
    player->RunTo(28);
    npcWoman->GetDialogStarter()->AdaptWSTime(2);
    countdown->PauseTimer();
    npcWoman->LoadAndStartDialog();
    TeleportToTarget(npcNoah, 16);
    helpingStage = 0;
    womanSaved = pulling = false;
    co_await NextFrame();
    CloseInOn(4, 5, 1);
    co_await Seconds(1);
    RemoveCutsceneMarker();
    safeRoomDoor->DoorOpens(true, true);
  }

  Routine NoahComingToHS() {
    co_await npcNoah->RunTo(18);
    player->LookToTheRight();
  }

  Routine NoahRunningAway() {
    AddCutsceneMarker();
    player->LookToTheLeft();
    co_await npcNoah->RunTo(17);
    PutNoahInSafeRoom();
    co_await Seconds(0.5f);
    RemoveCutsceneMarker();
  }

  // Called when Noah has run off and again when Dora arrives, so he stands there with the right
  // dialogue even if his own run has not happened or is not over.
  void PutNoahInSafeRoom() const {
    PlaceFacingLeft(npcNoah, 14);
    npcNoah->SetNextDialog(Dialog::I_0_Noah_safe_room);
  }

  // One call is one pull. Calls 1 and 2 end with the door ready for another try and the woman
  // speaking; call 3 frees her. Nothing happens once she is free or while the door component is
  // disabled.
  Routine StartSavingWoman() {
    if (womanSaved || !brokenDoor->IsEnabled()) co_return;
    // Between two pulls Dora is still in place and the walk is skipped. After she has run away the
    // flag is false and she is brought back to the spot.
    if (!pulling) {
      AddCutsceneMarker();
      co_await player->WalkTo(22);
      player->LookToTheLeft();
      RemoveCutsceneMarker();
    }
    pulling = true;
    // Off while a pull is going on and back on only after the first two, so the door's collider
    // stays off once the woman is free.
    brokenDoor->Get<Collider>()->SetEnabled(false);
    player->LockSpriteAt(SortingLayer("MG/middlewall"), 50);

    // Counts the pull before it is played, so the prompt moves from pull-0 to pull-1 as the first
    // one starts and disappears with the third.
    ShowPullPrompt(++helpingStage);
    if (helpingStage < kPulls) {
      co_await Heave();
      brokenDoor->Get<Collider>()->SetEnabled(true);
      brokenDoor->Get<SpriteRenderer>()->color = kWhite;
      npcWoman->LoadAndStartDialog();
    } else {
      co_await LastHeave();
      womanSaved = true;
      pulling = false;
      StartRoutine(SavedWoman());
    }
  }

  // Plays pull 1 or 2, chosen by helpingStage, and sets the line the woman speaks afterwards. It
  // is not cut short when Dora runs away: the three seconds run out, and the caller then enables
  // the door again for a new try.
  Routine Heave() {
    if (helpingStage == 1) {
      npcWoman->SetNextDialog(Dialog::I_0_Woman_progress_1);
      npcWoman->StruggleInDoor1();
      brokenDoor->BePulled1();
      player->HelpAtDoor1();
      audio->PlaySfxOn(Sfx().sfx_help_sequence_door_1, *brokenDoor);
    } else {
      npcWoman->SetNextDialog(Dialog::I_0_Woman_progress_2);
      npcWoman->StruggleInDoor2();
      brokenDoor->BePulled2();
      player->HelpAtDoor2();
      audio->PlaySfxOn(Sfx().sfx_help_sequence_door_2, *brokenDoor);
    }
    co_await Seconds(3);
    player->StopHelpingAtDoor();
    npcWoman->StopStrugglingInDoor();
    brokenDoor->BeNoLongerPulled();
    co_await NextFrame();
  }

  // The three animations are started before the first is awaited, so they run side by side and the
  // marker goes when the longest has ended. Awaiting each call directly would play them one after
  // another.
  Routine LastHeave() {
    AddCutsceneMarker();
    const auto woman = npcWoman->StruggleInDoor3();
    const auto dora = player->HelpAtDoor3();
    const auto door = brokenDoor->BePulled3();
    audio->PlaySfxOn(Sfx().sfx_help_sequence_door_3, *brokenDoor);
    co_await dora;
    co_await door;
    co_await woman;
    RemoveCutsceneMarker();
  }

  // Undoes the sprite lock from StartSavingWoman. Both ways of leaving the door need it, or Dora
  // would stay drawn at the middle wall.
  void StepOutOfDoorway() const {
    player->lockRenderLayer = false;
    player->SrPlayerSprite()->sortingLayer = SortingLayer("MG/middle");
  }

  /// Names the control and counts the pulls so far; gone once she is free.
  void ShowPullPrompt() const { ShowPullPrompt(helpingStage); }
  void ShowPullPrompt(int pulls) const {
    if (!pullPrompt) return;
    pullPrompt->SetActive(!womanSaved && pulls < kPulls);
    if (pulls < kPulls) {
      pullPrompt->FindChild("Action")->Get<LocalizedUiText>()->UpdateText(fmt::format("prompt.action.pull-{}", pulls));
    }
  }

  // Puts Dora, the door and the woman back to how they were between tries but leaves helpingStage
  // alone, so pulls already made still count when she returns.
  Routine PlayerRunsAwayWhileHelpingWoman() {
    StepOutOfDoorway();
    pulling = false;
    player->StopHelpingAtDoor();
    brokenDoor->BeNoLongerPulled();
    npcWoman->BeStuckInDoor();
    co_return;
  }

  Routine SavedWoman() {
    StepOutOfDoorway();
    npcWoman->SrNpcSprite()->sortingLayer = SortingLayer("MG/middle");
    npcWoman->lockRenderLayer = false;
    StartDialog(npcWoman, Dialog::I_0_Woman_free);
    npcWoman->LookToTheLeft();
    co_await npcWoman->RunTo(19);
    co_await npcWoman->RunDownFrontStairs(20);
    npcWoman->LookToTheRight();
    co_await npcWoman->RunTo(21);
  }

  // --- The end of Sector II

  Routine ArrivedInEscapeRoom() {
    playerArrivedInSafeRoom = true;
    PutNoahInSafeRoom();
    audio->FadeTo(Channel::Layer2, 0.7f, 3);
    audio->FadeOutAndStop(Channel::Layer1, 3);
    audio->FadeOutAndStop(Channel::SfxLoop2, 5);
    gameState->escapedInProlog = true;

    npcNoah->LoadAndStartDialog();
    levelSectionManager->SetSpecificSection(kSafeRoomSection, true);
    AddCutsceneMarker();
    co_await player->RunTo(15);
    co_await WaitForDialog(npcNoah);
    // Has to be cleared before the dispatch below, because Explosion returns at once while it is
    // set.
    playerArrivedInSafeRoom = false;
    co_await NextFrame();
    DispatchSceneEvent("final-explosion");
  }

  // Reached from the countdown and from ArrivedInEscapeRoom. If the clock runs out while Noah is
  // talking, the first test ends this call without touching bSafeRoomDoorClosed, so the later call
  // from the arrival still goes through. After that the latch turns further calls away.
  Routine Explosion() {
    // Nothing stops the countdown, so it may run out when the finale has begun already.
    if (playerArrivedInSafeRoom || std::exchange(bSafeRoomDoorClosed, true)) co_return;
    safeRoomDoor->AllowClosing();
    audio->PlaySfxOn(Sfx().sfx_safe_room_door_close, *safeRoomDoor);
    co_await Seconds(1);

    for (const auto& extra : AnimatedExtras()) {
      if (IsInSafeRoom(*extra)) continue;
      extra->Stop();
      extra->FallDown();
    }
    // The woman is judged by her position along the corridor alone: left of the door she falls,
    // otherwise she is spared.
    if (npcWoman->Position().x < safeRoomDoor->Position().x) {
      npcWoman->Stop();
      co_await NextFrame();
      npcWoman->FallDown();
    }
    DispatchSceneEvent("big-explosion");
    audio->FadeOutAndStop(Channel::Music2, 3);

    // The survivor's branch leaves 2 seconds between the blast and the transition; the other
    // leaves about 4, as Dora falls first.
    if (gameState->escapedInProlog) {
      player->LookToTheLeft();
    } else {
      AddCutsceneMarker();
      player->Stop();
      if (pulling) player->LookToTheRight();
      co_await NextFrame();
      player->FallDown();
      co_await Seconds(2);
    }
    co_await Seconds(2);
    DispatchSceneEvent("transition-to-dizes-quarter");
    co_await NextFrame();
  }

  Routine BigExplosion() {
    camera->ExecuteParallelShake(1, 10, 0, 0.1f);
    audio->PlaySfx(Sfx().ac_sfx_explosion_loud);
    ExplosionParticles().SetActive(true);
    if (const auto light = FindObject(kCorridorLight)) light->SetActive(false);
    DispatchSceneEvent("fade-to-white");
    co_await NextFrame();
  }

  // Dora in the shelter gets a black screen at once, while a lost Dora gets 2.5 seconds of fading
  // and 1 of darkness. Both then wait half a second before the next scene is started.
  Routine TransitionToDizesQuarter() {
    audio->FadeOutAndStopMultiple(1, {Channel::Layer1, Channel::Layer2});
    audio->FadeOutAndStop(Channel::SfxLoop, 10);
    if (!playerArrivedInSafeRoom) audio->FadeOutAndStop(Channel::SfxLoop2, 10);
    if (gameState->escapedInProlog) {
      Fading::Instance()->ShowBlackScreen();
    } else {
      // Dora is lost with the others: the white of the blast goes dark slowly, and stays dark a moment.
      co_await Fading::Instance()->FadeOutPictureCustomDurationCo(kLostFade, false);
      co_await Seconds(kLostDark);
    }
    RemoveCutsceneMarker();
    objectiveManager->RemoveAllObjectives();
    co_await Seconds(0.5f);
    // Started before the change of scene; the next director checks this channel and leaves a theme
    // that is already playing alone.
    audio->Play(Channel::Music2, Mx().ac_mx_scene1_mainTheme, 0.7f);
    StartSceneTransition(StorySceneId::I1, false);
  }

  Ref<NpcController> npcNoah, npcTeacher, npcWoman;
  Ref<NewsPanel> newsPanel;
  Ref<CasesPanel> casesPanel;
  Ref<MenuPanel> menuPanel;
  Ref<CaseEvaluation> caseEvaluation;
  // Holds more than floor plans: item 0 is also shown for the solar map, and item 1 is the
  // emergency plan.
  Ref<ForegroundItem> FloorPlan;
  Ref<Object> goSpeakers;
  Ref<BrokenDoor> brokenDoor;
  Ref<Object> pullPrompt;
  Ref<CountdownTimer> countdown;
  Ref<SameLevelDoor> safeRoomDoor;

  bool bInvestigatedSolarSystemMap = false;
  bool bObjectiveToSitDownActive = false;
  // Index into kAnnouncements of the next call to be made.
  std::size_t nrOfTimerAnnouncements = 0;
  /// The last announcement has been made.
  bool bTimeUp = false;
  // Latch that lets Explosion run once, whichever of its two callers comes first.
  bool bSafeRoomDoorClosed = false;
  /// Only until Noah has said his piece there.
  bool playerArrivedInSafeRoom = false;
  // Pulls begun so far, from 0 to kPulls. Running away does not reset it; StartHelpingSequence
  // does.
  int helpingStage = 0;
  bool womanSaved = false;
  /// Dora stands at the broken door, during a heave or between two.
  bool pulling = false;
};

}  // namespace

void AddSceneDirector_I0_2(TypeRegistry& types) { types.Add<SceneDirector_I0_2>(); }

}  // namespace sorvane
