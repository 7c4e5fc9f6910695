/*
 * Carries a dialogue from being set to giving back what it took. SetNextDialog copies the
 * settings; a touch, the interact button or a direct call then leads to LoadAndStartDialog, which
 * checks the content and the box and goes on to a bubble or to the box. A screen-space run holds
 * the Dialog input scope and the box until FinishDialog returns them. Scene events fired from here
 * can start or end a dialogue before the call returns, so run_ numbers the runs and code that
 * spans such a call compares it. Routines begun with RunInDialog are stopped together by
 * StopDialogFlow.
 */
#include "dialogs/DialogStarter.h"

#include "cameras/CameraManager.h"
#include "cameras/DialogCameraTarget.h"
#include "characters/NpcController.h"
#include "characters/PlayerController.h"
#include "communicator/LogsPanel.h"
#include "dialogs/DialogCanvasContainer.h"
#include "dialogs/DialogWidgets.h"
#include "dialogs/Dialogs.h"
#include "dialogs/SubtitleReader.h"
#include "effects/Outlines.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "input/GameInput.h"
#include "input/InputScopes.h"
#include "localization/LocalizationManager.h"
#include "localization/Loquexer.h"
#include "persistence/GameCell.h"
#include "scenes/SceneEventDispatcher.h"
#include "scenes/SceneHandler.h"
#include "scenes/TestingVariables.h"
#include "scenes/TimeManager.h"
#include "ui/DevConsole.h"
#include "ui/PromptIcon.h"
#include "utility/Tags.h"
#include "world/InteractableTrigger.h"

namespace sorvane {
namespace {

constexpr char kTalkPrompt[] = "PromptIcon E";
constexpr char kMissingTitle[] = "ui.cell.missing-title-replacement-text";
/// The player does not walk for less.
constexpr float kTalkingPositionTolerance = 0.5f;

/// Whether the conditions of a dialogue, which may ask the director's bools, can be answered.
bool ADirectorIsActive() {
  const Ref<SceneHandler> handler = SceneHandler::Instance();
  return handler && handler->ActiveSceneDirector();
}

// Clears the caller's own pointer, so that a second call on the same worker does nothing.
void Dismiss(std::shared_ptr<LoquexerWorker>& worker) {
  if (!worker) return;
  worker->Stop();
  worker->Release();
  worker = nullptr;
}

}  // namespace

// The npc must be set, since it is dereferenced here. A null starter, in contrast, is accepted and
// counts as over at once.
WaitForDialog::WaitForDialog(const Ref<NpcController>& npc) : WaitForDialog(npc->GetDialogStarter()) {}

void DialogStarter::Describe(Type<DialogStarter>& type) {
  type.Field("bWorldSpace", &DialogStarter::bWorldSpace);
  type.Field("bContactsPlayer", &DialogStarter::bContactsPlayer);
  type.Field("bFixCamOnNpc", &DialogStarter::bFixCamOnNpc);
  type.Field("bUnFixCamFromNpc", &DialogStarter::bUnFixCamFromNpc);
  type.Field("bMultipleSpeakers", &DialogStarter::bMultipleSpeakers);
  type.Field("bDontWalkToTalkingPosition", &DialogStarter::bDontWalkToTalkingPosition);
  type.Field("bUseTimer", &DialogStarter::bUseTimer);
  type.Field("defaultDialog", &DialogStarter::defaultDialog);
  type.Field("fNormalizeWaitTime", &DialogStarter::fNormalizeWaitTime);
  type.Field("goWorldSpaceBubble", &DialogStarter::goWorldSpaceBubble);
  type.Field("goDotsSpeechBubble", &DialogStarter::goDotsSpeechBubble);
}

void DialogStarter::OnCreated() {
  npc = Get<NpcController>();
  interactableTrigger = Get<InteractableTrigger>();
  outlines = Get<Outlines>();
  player = Find<PlayerController>();
  if (player) promptIcon = player->Get<PromptIcon>();
  dialogCanvasContainer = Find<DialogCanvasContainer>();
  dialogUiAudio = Find<DialogUIAudio>();
  goTimebar = Find<Timebar>(Search::IncludeInactive);

  for (const Ref<Object>& bubble : {goWorldSpaceBubble, goDotsSpeechBubble}) {
    if (bubble) bubble->SetActive(false);
  }
  if (const auto time = Find<TimeManager>(); time && time->Counter) time->Counter->SetActive(false);
  if (dialogCanvasContainer) {
    // The box is shared, so the starters that find it all subscribe to the same three buttons, and
    // a click reaches those that are not talking too.
    for (std::size_t option = 0; option < DialogCanvasContainer::kOptionCount; ++option) {
      dialogCanvasContainer->Options()[option]->OnClick.Subscribe(this, [this, option] { Click(option); });
    }
  }
  // Highlight mode may be switched on before the first update.
  UpdateOutlineColor();
}

void DialogStarter::OnStarted() {
  // A dialogue set before the start, for instance by a director, takes precedence over the
  // default.
  if (defaultDialog && !nextDialog_) SetNextDialog(*defaultDialog);
}

void DialogStarter::OnEnabled() {
  // The events just raise flags, which OnUpdate takes down. Several presses between two updates
  // count as one.
  GameInput::sayButton.ButtonDown.Subscribe(this, [this](const ActionEvent&) { bSayButtonPressed = true; });
  GameInput::interactButton.ButtonDown.Subscribe(this, [this](const ActionEvent&) { bInteractButtonPressed = true; });
}

void DialogStarter::OnDisabled() {
  GameInput::sayButton.ButtonDown.Unsubscribe(this);
  GameInput::interactButton.ButtonDown.Unsubscribe(this);
  // If the object is still active, it is this component alone that was disabled: presses no longer
  // arrive, but a running dialogue is left as it is.
  if (object.IsActive()) return;
  // Deactivation has stopped the routines that would have closed the bubble or the box.
  if (bStartedWorldSpaceDialog) CloseWorldSpaceBubble();
  // Unless a scene switch has already taken the scope away, the player would be locked in for good.
  if (dialogContainer && !IsDestroyed() && std::ranges::count(InputScopes::StackContents(), InputScope::Dialog) > 0) {
    Abandon("its speaker was switched off");
  }
}

void DialogStarter::OnUpdate() {
  if (bUncheckedUntilDirected && ADirectorIsActive()) {
    // Lowered before the check, so that a faulty dialogue is logged once and not at each update.
    bUncheckedUntilDirected = false;
    LoadNextDialog();
  }
  // Both flags are cleared whether or not the press is of use now. A press made during a dialogue
  // is thus dropped and cannot start another one later.
  const bool say = std::exchange(bSayButtonPressed, false);
  const bool interact = std::exchange(bInteractButtonPressed, false);

  if (BTalking && TestingVariables::Current().bSkippableDialogs && Input::Current().Keys().WentDown(Key::B) &&
      !DevConsole::IsOpen()) {
    bSkipDialog = true;
  }
  if (say && !bStartedWorldSpaceDialog) OnSayPressed();

  // A screen-space starter is also busy while its start is queued for the box, so the interact
  // button does not ask for the same dialogue again.
  const bool busy = bWorldSpace ? bStartedWorldSpaceDialog : BTalking || IsWaitingForTheBox();
  const bool playerIsFree = InputScopes::CurrentPlayerState() == InputState::Normal;
  // Of several within reach the nearest answers, as everything else that the player can use does: a speaker whose
  // reach overlaps a nearer one's keeps quiet.
  const bool nearest = !interactableTrigger || interactableTrigger->BCurrentInteractable;
  if (interact && bWaitingForPress && nearest && BAddressable && !busy && playerIsFree && MayStartForThePlayer()) {
    LoadAndStartDialog();
  }
  // The values of busy and playerIsFree date from before the interact start above. What keeps a
  // dialogue that has just begun there from beginning twice is that LoadAndStartDialog lowers
  // bContactStartPending.
  if (bContactStartPending && bWaitingForPress && !busy && playerIsFree && MayStartForThePlayer()) {
    bContactStartPending = false;
    // Asked again because SetNextDialog may have changed bContactsPlayer since the touch. The
    // pending start is used up either way.
    if (bContactsPlayer && !TestingVariables::Current().bIgnoreSceneEvents) LoadAndStartDialog();
  }
  // Repeated at each update because bWorldSpace can be changed from outside without a call to
  // SetNextDialog.
  if (!BTalking) UpdateOutlineColor();
}

void DialogStarter::OnTriggerEnter(Collider& other) {
  if (!other.object.HasTag(Tags::Player)) return;
  if (promptIcon) {
    promptIcon->BOnGoingInteraction = BTalking || bContactsPlayer;
    if (BAddressable && !BTalking) promptIcon->ChangePromptIcon(kTalkPrompt);
  }
  if (bContactsPlayer && !BTalking && !IsWaitingForTheBox() && !TestingVariables::Current().bIgnoreSceneEvents) {
    if (MayStartForThePlayer()) {
      LoadAndStartDialog();
    } else {
      bContactStartPending = true;
    }
  }
  // Set even if the touch has just started a dialogue, so that a player who stays within reach can
  // start it again with the interact button.
  bWaitingForPress = true;
}

void DialogStarter::OnTriggerExit(Collider& other) {
  if (!other.object.HasTag(Tags::Player)) return;
  bWaitingForPress = false;
  bContactStartPending = false;
}

void DialogStarter::UpdateOutlineColor() {
  using enum Outlines::HighlightOutlineColor;
  // The choice rests on bWorldSpace alone: a speaker with just a line overhead is marked as having
  // no dialogue left, even before that line was heard.
  if (outlines) outlines->SetHighlightOutlineColor(bWorldSpace ? HasNoDialogLeft : HasDialogLeft);
}

void DialogStarter::SetNextDialog(Dialog id) {
  nextDialog_ = id;
  // If no content is found, the settings of the previous dialogue stay in force although
  // nextDialog_ is already the new one. Reporting the fault is left to LoadNextDialog.
  if (const XmlDialog* content = Dialogs::Instance()->Get(id, false)) {
    const XmlDialogSettings& settings = content->settings;
    bWorldSpace = !settings.screenSpace;
    // One who spoke as the player came near, and waits for a press now, no longer keeps the key from showing.
    const bool heldTheKey = bContactsPlayer && bWaitingForPress && !dialogContainer && !bStartedWorldSpaceDialog;
    // Overwrites the old value, which heldTheKey needed. Take a speaker on contact whose dialogue
    // is over while the player still stands there: given one that does not contact the player, he
    // lowers BOnGoingInteraction and the key can show.
    bContactsPlayer = settings.contactsPlayer;
    if (heldTheKey && !bContactsPlayer && promptIcon) promptIcon->BOnGoingInteraction = false;
    bDontWalkToTalkingPosition = settings.dontWalkToTalkingPosition;
    bMultipleSpeakers = settings.multipleSpeakers;
    bFixCamOnNpc = settings.fixCamOnNpc;
    bUnFixCamFromNpc = settings.unfixCamFromNpc;
    UpdateOutlineColor();
  }
  // Tells of a fault now, while it is still clear who set the dialogue, if its conditions can be answered now.
  bUncheckedUntilDirected = !ADirectorIsActive();
  if (!bUncheckedUntilDirected) LoadNextDialog();
}

// Changes nothing in the starter, so it serves both as an early check in SetNextDialog and
// OnUpdate and as the actual load at the start.
const XmlDialog* DialogStarter::LoadNextDialog() const {
  if (!nextDialog_) {
    Log::Error("No dialog is set for {}", object.Path());
    return nullptr;
  }
  try {
    const XmlDialog* content = Dialogs::Instance()->Get(*nextDialog_, true);
    if (!content) {
      Log::Error("Dialog xml not found for id: {}", *nextDialog_);
      return nullptr;
    }
    // The result is dropped. The call makes a missing first node fail here, inside the try, before
    // the box and the input are taken.
    content->GetNode(XmlDialogNode::kFirstId);
    return content;
  } catch (const std::exception& error) {
    Log::Error("The dialog {} cannot be played: {}", *nextDialog_, error.what());
    return nullptr;
  }
}

bool DialogStarter::PassesTheBoxTo(const RoutineHandle& asker) const {
  // With no worker in the box no line can be waiting for a step, so nothing is passed on.
  return boxWorker_ && boxWorker_->AwaitedStep().IsOriginOf(asker);
}

bool DialogStarter::MayStartForThePlayer() const { return bWorldSpace || !box_.OtherHolder(); }

void DialogStarter::LoadAndStartDialog(bool phoneCall) {
  const XmlDialog* content = LoadNextDialog();
  if (!content) return;
  // A bubble is enough for a world-space line, so a door can have one. The box needs the
  // NpcController, the player and the canvas container, which are used without further checks
  // later on.
  const bool equipped = bWorldSpace ? bool(goWorldSpaceBubble) : npc && player && dialogCanvasContainer;
  if (!equipped || !object.IsActive()) {
    return Log::Error("{} is inactive or lacks what it takes to show the dialog {}", object.Path(), *nextDialog_);
  }
  if (const Ref<DialogStarter> other = bWorldSpace ? nullptr : box_.OtherHolder()) {
    // Read here, while the asking routine is still the running one; WaitForTurn keeps it for
    // comparing later.
    const RoutineHandle asker = RoutineHandle::Running();
    if (!other->PassesTheBoxTo(asker)) return box_.WaitForTurn(phoneCall, asker);
    Log::Info("The dialog {} takes over from the dialog {}, whose line waits for the step that asks for it",
              *nextDialog_, other->dialog_);
    other->FinishDialog();
    // The end of the other one may have begun yet another dialogue, which has the box now.
    if (box_.OtherHolder()) return box_.WaitForTurn(phoneCall, asker);
    // Or it may have begun this one already, which a second start would begin over again.
    if (BTalking) return;
  }
  // A start queued earlier would otherwise begin this dialogue once more when the box comes free.
  box_.StopWaiting();
  bContactStartPending = false;
  OnDialogStarted(*this);
  if (bWorldSpace) {
    StartWorldSpaceDialog(*content);
  } else {
    StartScreenSpaceDialog(*content, phoneCall);
  }
}

void DialogStarter::BeginInteraction() {
  if (interactableTrigger) interactableTrigger->BPreventOutline = true;
  if (promptIcon) promptIcon->BOnGoingInteraction = true;
}

void DialogStarter::EndInteraction() {
  if (interactableTrigger) interactableTrigger->BPreventOutline = false;
  if (!promptIcon) return;
  promptIcon->ChangePromptIcon(kTalkPrompt);
  // One who speaks on contact keeps the key hidden, for he speaks without a press; but to a player still within reach
  // he speaks again only at a press, and then the key shows it.
  if (!bContactsPlayer || bWaitingForPress) promptIcon->BOnGoingInteraction = false;
}

void DialogStarter::StartWorldSpaceDialog(const XmlDialog& content) {
  // The line before this one would close the bubble on it.
  worldSpaceLine_.Stop();
  Dismiss(bubbleWorker_);
  bStartedWorldSpaceDialog = true;
  BeginInteraction();

  const XmlDialogNode& node = content.GetNode(XmlDialogNode::kFirstId);
  worldSpaceLine_ =
      StartRoutine(ShowWorldSpaceLine(Find<LocalizationManager>()->GetString(node.inhalt.lsref, node.inhalt.text)));
  // Both timings fire as the line begins, without waiting for the bubble to close. The event goes
  // out last because it may itself start a dialogue.
  if (node.influencesSceneLogic == XmlDialogNode::kAtOnce || node.influencesSceneLogic == XmlDialogNode::kAfterDialog) {
    DispatchSceneEvent(node.sceneEventId);
  }
}

// The line is taken by value, so that the routine still has it after StartWorldSpaceDialog has
// returned.
Routine DialogStarter::ShowWorldSpaceLine(LocalizedString line) {
  goWorldSpaceBubble->SetActive(true);
  bubbleWorker_ = Loquexer::Instance()->HireWorker(goWorldSpaceBubble->GetInChildren<Text>(), false);
  bubbleWorker_->DisplayText("<mark=#00000088>" + line.formattedText + "</mark>", line.writingDirection, false);
  co_await bubbleWorker_->WaitUntilDone();
  // Counts from the end of the typing: with the default of 3 the bubble closes three seconds after
  // the last character. AdaptWSTime still has an effect while the line is being typed.
  co_await Seconds(displayTimeForWSDialogs);
  CloseWorldSpaceBubble();
}

void DialogStarter::StopWorldSpaceLine() {
  // With no line overhead, closing would still run EndInteraction and could bring the prompt back
  // during a dialogue in the box.
  if (!bStartedWorldSpaceDialog) return;
  worldSpaceLine_.Stop();
  CloseWorldSpaceBubble();
}

void DialogStarter::CloseWorldSpaceBubble() {
  Dismiss(bubbleWorker_);
  if (goWorldSpaceBubble) goWorldSpaceBubble->SetActive(false);
  EndInteraction();
  bStartedWorldSpaceDialog = false;
}

void DialogStarter::StartScreenSpaceDialog(const XmlDialog& content, bool phoneCall) {
  // Ahead of all that locks the player in, since it throws without a savegame.
  CreateLog(content);
  // When a dialogue of this starter is already running, its scope is kept and not entered a second
  // time, since FinishDialog leaves it just once.
  if (dialogContainer) {
    StopDialogFlow();
  } else {
    InputScopes::EnterScope(InputScope::Dialog);
  }
  // A line still overhead would stand over the box for as long as it lasts.
  StopWorldSpaceLine();
  ++run_;
  dialog_ = *nextDialog_;
  dialogContainer = &content;
  box_.Take();
  node_ = nullptr;
  BTalking = true;
  BeginInteraction();

  npcSpeakers.clear();
  if (bMultipleSpeakers) {
    for (const Ref<Object>& other : FindObjectsWithTag(Tags::NPC)) npcSpeakers.push_back(other->Get<DialogStarter>());
  }
  RunInDialog(OpenBox());

  if (const auto subtitles = Find<SubtitleReader>()) subtitles->HideSubtitleText();
  if (!content.settings.dontTurnTowardsPlayer) npc->TurnTowards(player->Position());
  // Not run through RunInDialog, so the walk is not cut short if the dialogue ends first.
  if (!phoneCall) StartRoutine(WalkToTalkingPosition());
  if (bFixCamOnNpc) {
    Find<DialogCameraTarget>()->CurrentDialogPartner = npc;
    Find<CameraManager>()->FollowDialog();
  }
}

void DialogStarter::CreateLog(const XmlDialog& content) {
  GcDialogLogs& logs = GameCell::Current()->DialogLogs;
  // Playing a dialogue again deletes its old log and adds no second button. With
  // createMultipleLogEntries the old log stays, and the new one gets a button of its own.
  const bool replaces = logs.ContainsLogs(*nextDialog_) && !content.settings.createMultipleLogEntries;
  if (replaces) logs.DeleteLogs(*nextDialog_);
  dialogLogId = logs.CreateNewLog(*nextDialog_);

  if (!content.title) Log::Error("Missing title for dialog {}", content.id);
  if (const auto panel = Find<LogsPanel>(Search::IncludeInactive); panel && !replaces) {
    panel->CreateLogsButton(npc->npcId, content.title ? content.title->lsref : kMissingTitle,
                            std::to_string(dialogLogId));
  }
}

Routine DialogStarter::WalkToTalkingPosition() {
  if (bDontWalkToTalkingPosition || player->BWalkingOnStairs()) co_return;
  const Vec2 target = npc->GetTalkingPosition(*player);
  // Just the horizontal distance counts. From x 3.0 to a target at 3.4 the player stays put, as
  // 0.4 is within the tolerance; to 3.6 he walks.
  if (Distance(player->Position().x, target.x) > kTalkingPositionTolerance) co_await player->WalkTo(target);
  player->Stop();
  // With the speaker at x 2 and the player at 3 the player looks left. At equal x he looks right.
  if (Position().x < player->Position().x) {
    player->LookToTheLeft();
  } else {
    player->LookToTheRight();
  }
}

RoutineHandle DialogStarter::RunInDialog(Routine routine) {
  const int run = run_;
  const RoutineHandle handle = StartRoutine(std::move(routine));
  // The routine may have ended or replaced the dialogue before StartRoutine returned. Its handle
  // was not in flow_ then, so StopDialogFlow missed it: if run_ was 4 and is now 5, the routine
  // belongs to the old run and is stopped here.
  if (run != run_) handle.Stop();
  return flow_.emplace_back(handle);
}

void DialogStarter::StopDialogFlow() {
  // The list is emptied before the first routine is stopped, so the loop runs over its own copy.
  for (const RoutineHandle& routine : std::exchange(flow_, {})) routine.Stop();
  Dismiss(boxWorker_);
  awaiting_ = Awaiting::Nothing;
  bSkipDialog = false;
  CloseOptions();
  HideDotsBubbles();
}

void DialogStarter::Abandon(std::string_view reason) {
  Log::Error("The dialog {} ends early: {}", dialog_, reason);
  FinishDialog();
}

void DialogStarter::FinishDialog() {
  box_.StopWaiting();
  // A second call, or one made while the first is still cleaning up, gets no further than this,
  // because dialogContainer is cleared right below.
  if (!dialogContainer) return;
  dialogContainer = nullptr;
  box_.GiveBack();
  // Kept for the check at the end. If this is run 7 and the scene event starts the next dialogue,
  // run_ becomes 8 and BTalking stays true for the new one.
  const int run = ++run_;
  StopDialogFlow();
  // Comes after StopDialogFlow and outside flow_, so the camera's wait outlives the dialogue. An
  // inactive object cannot run the routine, so there the camera goes back without a wait.
  if (object.IsActive()) {
    StartRoutine(Normalize(fNormalizeWaitTime, bUnFixCamFromNpc));
  } else if (bUnFixCamFromNpc) {
    Find<CameraManager>()->FollowPlayer();
  }

  dialogUiAudio->PlayDialogEndSound();
  // The last line stays while the box fades; the next opening clears it.
  dialogCanvasContainer->SetBoxOpen(false);
  dialogCanvasContainer->ReadyIcon()->object.SetActive(false);
  // Must come before the scene event below. A dialogue started by that event enters the scope
  // anew, and leaving it afterwards would take the scope from the new one.
  InputScopes::LeaveScope(InputScope::Dialog);
  EndInteraction();

  // The value goes out before the event, so that the event's handlers find it. Both are cleared
  // before use, so a dialogue begun meanwhile can store its own without losing them.
  if (const auto value = std::exchange(deferredValue_, {})) HandOver(*value);
  if (const auto sceneEvent = std::exchange(strSceneID, {})) DispatchSceneEvent(*sceneEvent);
  // Last, so that whoever waits for the dialogue finds its outcome in place. The event may have begun the next one.
  if (run == run_) BTalking = false;
}

// Both arguments are copies taken as the dialogue ended, so a SetNextDialog during the wait does
// not change what happens to the camera.
Routine DialogStarter::Normalize(float waitTime, bool followPlayer) {
  co_await Seconds(waitTime);
  if (followPlayer) Find<CameraManager>()->FollowPlayer();
  // The wait applies once; later dialogues pass 0 unless the field is set again.
  fNormalizeWaitTime = 0;
}

}  // namespace sorvane
