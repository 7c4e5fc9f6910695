// Jorus Plaza: Dize and Gary wait in the van while the armed unit looks for the man whom Dize's case sheet described.
#include "audio/AtmoManager.h"
#include "characters/ExtraController.h"
#include "communicator/CaseAnswers.h"
#include "communicator/CaseEvaluation.h"
#include "communicator/CellUIManager.h"
#include "dialogs/Dialogs.h"
#include "dialogs/XmlDialog.h"
#include "directors/Staging.h"
#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "utility/Utils.h"
#include "world/CountdownTimer.h"

namespace sorvane {
namespace {

// Plays the plaza scene through coroutines that the constructor binds to event names.
// InitializeScene judges the case first, and its verdict picks the last radio lines, the sounds of
// the shootout, the state of the plaza and what Gary says on arrival. SceneIntro then starts three
// things that run side by side: Gary's talk, the countdown and the radio. After the shots,
// GaryRunsDown and ArrivedAtScene overlap and meet through bGaryArrivedAtScene. EndingCamera
// closes the scene once Gary has finished talking.
constexpr const char* kCase = CaseId("bannys-murderer");
constexpr char kCrowdZone[] = "atmo-zone_outside-crowded";
constexpr char kAftermathZone[] = "atmo-zone_post-shootout";
// Counts the lines heard in one playthrough, not the dialogs that exist: with two versions of the
// last four, the ids run up to 37.
constexpr int kRadioLines = 33;
/// The last lines come in two versions; those for a solved case are numbered after the others.
constexpr int kOutcomeLines = 4;

class SceneDirector_I8 : public SceneDirectorCommons {
  using Self = SceneDirector_I8;

 public:
  static void Describe(Type<Self>& type) {
    type.Base<SceneDirectorCommons>();
    type.Field("bOpeningDialogFinished", &Self::bOpeningDialogFinished);
    type.Field("bActionStarted", &Self::bActionStarted);
    type.Field("bGaryArrivedAtScene", &Self::bGaryArrivedAtScene);
    type.Field("bSolvedMurderCaseCorrectly", &Self::bSolvedMurderCaseCorrectly);
  }

  SceneDirector_I8()
      : SceneDirectorCommons({.id = StorySceneId::I8,
                              .engineScene = "I-8_JorusPlaza",
                              .name = "scenes.I8.name",
                              .place = "scenes.I8.place",
                              .date = "scenes.I8.date",
                              .timeOfDay = TimeOfDay::Evening}) {
    SceneEvent("I-8_JorusPlaza", &Self::SceneIntro);
    SceneEvent("start-timer", &Self::StartTimer);
    SceneEvent("radio-chatter", &Self::RadioChatter);
    SceneEvent("end-gary-dialog", &Self::EndGaryDialog);
    SceneEvent("after-gary-dialog", &Self::AfterGaryDialog);
    SceneEvent("start-action", &Self::StartShootout);
    SceneEvent("gary-runs-down", &Self::GaryRunsDown);
    SceneEvent("arrived-at-scene", &Self::ArrivedAtScene);
    // The lambda returns the routine that PanTo made and is no coroutine itself. PanTo takes its
    // numbers by value, so they live on in its own frame after the lambda has returned.
    SceneEvent("arrival-cam", [this] { return PanTo(5, 8); });
    SceneEvent("pan-to-fountain", [this] { return PanTo(4, 3); });
    SceneEvent("pan-back-to-aftermath", [this] { return PanTo(5, 3); });
    SceneEvent("ending-camera", &Self::EndingCamera);

    // Gates answer with the number of a branch, here 1 for solved and 2 for not solved.
    Gate("solved-case-correctly", [this] {
      Log::Info("Solved murder case correctly: {}", Utils::BoolText(bSolvedMurderCaseCorrectly));
      return bSolvedMurderCaseCorrectly ? 1 : 2;
    });
  }

  void Unload() override {
    SceneDirectorCommons::Unload();
    // Lifts a block on the communicator, so that none outlasts the scene. The manager may be
    // absent, hence the test.
    if (cellUiManager) cellUiManager->SetPreventCell(false);
  }

 private:
  void InitializeScene() override {
    SetHeartRate(103);
    npcGary = Cast::Gary();
    npcGary->SetNextDialog(Dialog::I_8_Gary_opening);
    npcRadio = Named("Radio").Get<NpcController>();
    npcRadio->SetNextDialog(Dialog::I_8_Radio_1);
    npcKumar = Cast::Kumar();
    countdown = Find<CountdownTimer>();
    Cast::Giffords()->SetNextDialog(Dialog::I_8_Agent_fountain);

    caseEvaluation = FindEvenInactive<CaseEvaluation>();
    // Has to come before CaseSolved, which asks for the result of this evaluation.
    caseEvaluation->EvaluateCase(kCase);
    bSolvedMurderCaseCorrectly = caseEvaluation->CaseSolved(kCase);
    // The epilogue reads this score: below 3 it can count as a lapse in Dize's career.
    if (bSolvedMurderCaseCorrectly) ++gameState->investigationScore;
    // The member goes away with this director, while the game state carries the verdict on to the
    // ride home, where it picks a voiceover clip.
    gameState->bSolvedBannysMurdererCorrectly = bSolvedMurderCaseCorrectly;
  }

  // --- In the van

  Routine SceneIntro() {
    OpeningCutscene(NpcTarget(0), 3);
    co_await NextFrame();
    SetAtmoZone(kCrowdZone);
    co_await NextFrame();
    audio->PlayWithIntro(Channel::Music1, Mx().ac_mx_jorusplaza_start, Mx().ac_mx_jorusplaza_waiting, 0.75f);
    co_await OpeningPan(0, 1, 15).ExecuteAndWaitFor();
    // Pan and zoom share the same five seconds. The routine waits for both, so FollowPlayer takes
    // over a camera that has come to rest.
    co_await camera->BeginSchedule()
        .PanSmoothWithDuration(2, 5)
        .AndSimultaneously()
        .ZoomLinearWithDuration(ZoomLevel::Close, 5)
        .ExecuteAndWaitFor();

    camera->FollowPlayer();
    objectiveManager->SetLocalizedObjective("objective.wait");
    SetAtmoZone("atmo-zone_van");
    co_await NextFrame();
    // Neither the talk nor the two events are awaited. The countdown therefore starts only after
    // the opening pans and then runs alongside Gary and the radio.
    npcGary->LoadAndStartDialog();
    DispatchSceneEvent("start-timer");
    DispatchSceneEvent("radio-chatter");
  }

  Routine StartTimer() {
    countdown->startTimer(90, true);
    co_await NextFrame();
    // May fire whether or not Gary is still on his opening talk, as EndGaryDialog checks that
    // itself.
    countdown->StartEventAtTime("end-gary-dialog", 15);
  }

  // Turns a position in the broadcast into a dialog. Unsolved, positions 30 to 33 keep their
  // numbers. Solved, 30 becomes 34 and 33 becomes 37, while 29 and below are the same in both
  // versions.
  Dialog ChooseRadioDialog(int i) const {
    if (i < 1 || i > kRadioLines) return Dialog::I_8_Radio_1;
    if (bSolvedMurderCaseCorrectly && i > kRadioLines - kOutcomeLines) i += kOutcomeLines;
    // The name is put together at run time and value() insists on a match, so renaming or dropping
    // one of the I_8_Radio entries breaks this without a compile error.
    return EnumFromName<Dialog>(fmt::format("I_8_Radio_{}", i)).value();
  }

  /// While answers are on show, the operation waits for the player: the clock stands and the radio keeps quiet.
  static bool AChoiceIsOffered() {
    // Looks at every dialog starter in the scene, so a choice offered by anyone holds up the
    // operation, not just one of Gary's.
    return std::ranges::any_of(FindAll<DialogStarter>(),
                               [](const Ref<DialogStarter>& talk) { return !talk->OfferedChoices().empty(); });
  }

  static bool FiresAnEvent(Dialog line) {
    const XmlDialog* content = Dialogs::Instance()->Get(line, false);
    // Only the first node of the dialog is examined. A dialog without content counts as firing
    // nothing.
    return content && !content->GetNode(XmlDialogNode::kFirstId).influencesSceneLogic.empty();
  }

  // Thirty-three lines at six seconds each make 198 seconds when no choice interrupts. Time spent
  // on choices comes on top.
  Routine RadioChatter() {
    const Ref<DialogStarter> radio = npcRadio->GetDialogStarter();
    for (int i = 1; i <= kRadioLines; ++i) {
      const Dialog line = ChooseRadioDialog(i);
      StartDialog(npcRadio, line);
      // Six seconds of the operation's time; a line that a choice cut short is heard again, unless it has set
      // something going.
      for (float left = 6; left > 0;) {
        co_await NextFrame();
        if (!AChoiceIsOffered()) {
          left -= Time::Delta();
          continue;
        }
        // Must be worked out before the line is stopped, since afterwards it would no longer be
        // showing. A line that fires an event is left to run on, because saying it again would
        // fire the event twice.
        const bool cut = radio->IsShowingWorldSpaceLine() && !FiresAnEvent(line);
        if (cut) radio->StopWorldSpaceLine();
        // Hold(true) and Hold(false) belong together. The loop between them ends only when no
        // answers are on offer any more.
        countdown->Hold(true);
        while (AChoiceIsOffered()) co_await NextFrame();
        countdown->Hold(false);
        // Without a cut the remaining time simply goes on: if the choice came after two seconds,
        // four are still to pass. A line that was cut starts over with the full six.
        if (!cut) continue;
        StartDialog(npcRadio, line);
        left = 6;
      }
    }
  }

  Routine EndGaryDialog() {
    // The flag matters as much as BTalking. AfterGaryDialog sets it before Gary's next dialog
    // begins, so a late timer event cannot break off that second talk.
    if (const auto talk = npcGary->GetDialogStarter(); talk->BTalking && !bOpeningDialogFinished) {
      talk->FinishDialog();
      bOpeningDialogFinished = true;
    }
    // The co_await is also what makes this function a coroutine, so it cannot be dropped as a mere
    // delay.
    co_await NextFrame();
  }

  Routine AfterGaryDialog() {
    npcGary->SetNextDialog(Dialog::I_8_Gary_lets_focus);
    // Set before the frame's wait, so that EndGaryDialog already finds it if the timer fires in
    // between.
    bOpeningDialogFinished = true;
    co_await NextFrame();
    npcGary->LoadAndStartDialog();
  }

  // --- On the plaza

  Routine StartShootout() {
    SetHeartRate(111);
    audio->FadeOutAndStop(Channel::Music1, 1);
    audio->PlayAndFadeInWithIntro(Channel::Music2, Mx().ac_mx_jorusplaza_action, Mx().ac_mx_jorusplaza_running, 0.75f,
                                  1);
    // Together with the two seconds after the shots, nine seconds pass between the change of music
    // and the clearing of the plaza.
    co_await Seconds(7);
    audio->PlaySfx(bSolvedMurderCaseCorrectly ? Sfx().ac_sfx_jorusplaza_harmlessShootout
                                              : Sfx().ac_sfx_jorusplaza_bloodyShootout);
    co_await Seconds(2);

    ClearThePlaza();
    bActionStarted = true;
    StartDialog(npcGary, Dialog::I_8_Gary_follow_me);
    npcGary->Get<Collider>()->SetEnabled(false);
    objectiveManager->SetLocalizedObjective("objective.follow-gary");
    // The stairs and the blocker go together: with only one of them changed, the way out of the
    // van would not be fully open.
    Named("Stairs", "Van Exit Stairs").SetActive(true);
    Named("Van Exit Blocker").Destroy();

    // Its children are the plaza before the shots, after the harmless ones and after the bloody ones.
    const Object& shootout = Named("Shootout");
    shootout.Child(0).SetActive(false);
    shootout.Child(bSolvedMurderCaseCorrectly ? 1 : 2).SetActive(true);
    // What follows belongs to the bloody version alone.
    if (bSolvedMurderCaseCorrectly) co_return;
    co_await NextFrame();
    Named("Agent Kumar").Get<NpcController>()->DrawGun();
    co_await NextFrame();
    // A sheet with a line left blank describes nobody, and the unit goes by the hotel's description, which the
    // scene shows.
    if (const auto& described = caseEvaluation->wrongBoytAppearance) {
      Named("Wrong Boyt").Get<SpriteRenderer>()->sprite = described;
    }
  }

  static void ClearThePlaza() {
    for (const auto& extra : FindAll<ExtraController>()) {
      if (extra->Get<Animator>()->IsEnabled()) {
        // Each extra draws its own number, so that the crowd does not react in unison.
        extra->EnterFlightBehaviour(true, true, Random::Range(0.5f, 2.f));
      } else {
        extra->object.Destroy();
      }
    }
    // The zones change places in two ways: the colliders decide which one can still be entered,
    // and the fades change what is heard right now.
    SetCollider(kCrowdZone, false);
    Named(kCrowdZone).Get<Atmo>()->FadeOutAtmo();
    SetCollider(kAftermathZone, true);
    Named(kAftermathZone).Get<Atmo>()->FadeInAtmo();
    for (const char* cafe : {"Amb_PlazaCafe_1", "Amb_PlazaCafe_2"}) Named(cafe).SetActive(false);
  }

  Routine GaryRunsDown() {
    npcGary->DrawGun();
    co_await Seconds(0.3f);
    co_await npcGary->RunToMultiple({1, 2, 5, 6, 10, 3});
    co_await NextFrame();
    npcGary->DrawGun();
    // Raised before the last second and the holstering, so ArrivedAtScene can go on while Gary
    // still has his gun out.
    bGaryArrivedAtScene = true;
    co_await Seconds(1);
    npcGary->HolsterGun();
  }

  Routine ArrivedAtScene() {
    audio->FadeOutAndStop(Channel::Music2, 1);
    audio->PlayAndFadeIn(Channel::Music1, Mx().ac_mx_jorusplaza_outro, 0.75f, 1);
    DispatchSceneEvent("arrival-cam");
    // Stays in place when this routine ends; EndingCamera takes it away.
    AddCutsceneMarker();
    player->Stop();
    // Dize may get here before Gary does, so the loop below waits for the flag. If Gary was first,
    // the flag is already up and no frame is lost.
    co_await player->DrawGun();
    while (!bGaryArrivedAtScene) co_await NextFrame();

    npcGary->SetNextDialog(bSolvedMurderCaseCorrectly ? Dialog::I_8_Gary_arrived_harmless
                                                      : Dialog::I_8_Gary_arrived_bloody);
    if (!bSolvedMurderCaseCorrectly) npcKumar->SetNextDialog(Dialog::I_8_Agent_fountain);
    co_await NextFrame();
    npcGary->LoadAndStartDialog();
    co_await Seconds(2);
    co_await player->HolsterGun();
    co_await player->WalkTo(4);
    // Kumar drew his gun only in the bloody version, so only there does he put it away.
    if (!bSolvedMurderCaseCorrectly) npcKumar->HolsterGun();
  }

  Routine PanTo(int cameraTarget, float seconds) {
    co_await camera->BeginSchedule().PanSmoothWithDuration(cameraTarget, seconds).ExecuteAndWaitFor();
  }

  Routine EndingCamera() {
    // Started but not awaited: the shot widens under the dialog. If the talk ends before the 17
    // seconds of the pan, the scene changes without waiting for it.
    camera->BeginSchedule()
        .ZoomLinearWithDuration(ZoomLevel::Superwide, 10)
        .AndSimultaneously()
        .PanSmoothWithDuration(3, 17)
        .Execute();
    co_await WaitForDialog(npcGary);
    // The one that has stood since the arrival.
    RemoveCutsceneMarker();
    objectiveManager->RemoveAllObjectives();
    co_await NextFrame();
    StartSceneTransition(StorySceneId::I8_II1, true);
  }

  Ref<CaseEvaluation> caseEvaluation;
  Ref<NpcController> npcGary, npcKumar, npcRadio;
  Ref<CountdownTimer> countdown;
  bool bOpeningDialogFinished = false;
  bool bActionStarted = false;
  // Written by GaryRunsDown and polled every frame by ArrivedAtScene.
  bool bGaryArrivedAtScene = false;
  bool bSolvedMurderCaseCorrectly = false;
};

}  // namespace

// The class is local to this source file, so registration has to go through this function.
void AddSceneDirector_I8(TypeRegistry& types) { types.Add<SceneDirector_I8>(); }

}  // namespace sorvane
