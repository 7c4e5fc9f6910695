// Lets a character, or a door, talk. A world-space dialogue is one line in a bubble overhead. A screen-space one takes
// over the scene's dialogue box and the input until its last line is dismissed, and needs an NpcController beside it.
//
// DialogStarter.cpp starts and ends dialogues; the nodes, the choices and the phone calls have a file each, and
// DialogBoxTurn shares the box with the other starters.
#pragma once

#include "Game.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogBoxTurn.h"
#include "utility/AwaitableRoutine.h"

namespace engine {
class Text;
}

namespace sorvane {

class DialogCanvasContainer;
class DialogUIAudio;
class InteractableTrigger;
class LoquexerWorker;
class NpcController;
class Outlines;
class PlayerController;
class PromptIcon;
class Timebar;
struct LocalizedString;
struct XmlDialog;
struct XmlDialogNode;
struct XmlDialogNodeChoice;

class DialogStarter : public Component {
 public:
  /// What the player has to do next. All but a choice take the say button.
  enum class Awaiting { Nothing, Continue, Finish, Gate, Choice };

  /// Raised as the next dialogue of any starter is about to show.
  static inline Event<DialogStarter&> OnDialogStarted;

  static void Describe(Type<DialogStarter>& type);

  /// Takes over the dialogue's settings at once. It stays set after it was played.
  void SetNextDialog(Dialog id);
  /// A dialogue that is unset or unusable is logged and does not start. For a phone call the player does not walk up.
  /// There is one box. While another character's screen-space dialogue has it, this one waits for its end, unless
  /// that dialogue passes the box on to the routine that asks for this one.
  void LoadAndStartDialog(bool phoneCall = false);
  /// Ends a screen-space dialogue wherever it is, or one that waits for the box.
  void FinishDialog();
  /// Rings or dials, runs the dialogue and puts the communicator away.
  AwaitableRoutine StartPhoneCall(bool incomingCall);
  void AdaptWSTime(float seconds) { displayTimeForWSDialogs = seconds; }
  /// Takes down the line overhead at once, if one shows.
  void StopWorldSpaceLine();
  /// Types this in place of the current node's line, and goes on as that node says. Nothing while no node shows.
  void TypeStart(LocalizedString line);
  /// A spare answer button in the option box, inactive and bound to nothing.
  Ref<Object> CreateButton() const;

  /// Throws for a name that neither the story flags nor the active director have.
  static bool EvaluateDialogChoiceCondition(const XmlDialogNodeChoice& choice);

  std::optional<Dialog> NextDialog() const { return nextDialog_; }
  /// The screen-space dialogue that runs or ran last, and its node, which is null while the box opens.
  Dialog CurrentDialog() const { return dialog_; }
  const XmlDialogNode* CurrentNode() const { return node_; }
  Awaiting Awaits() const { return awaiting_; }
  /// In the order of their buttons.
  const std::vector<const XmlDialogNodeChoice*>& OfferedChoices() const { return offered_; }
  /// The answers have been in sight long enough that a press on one is meant for it.
  bool TakesAnAnswer() const { return awaiting_ == Awaiting::Choice && bTakesAnAnswer; }
  bool IsShowingWorldSpaceLine() const { return bStartedWorldSpaceDialog; }
  /// A start waits until another character's dialogue has given up the box.
  bool IsWaitingForTheBox() const { return box_.IsWaiting(); }
  /// Whether its line waits for a story step whose routine is `asker` or started it. The step then asks for the
  /// dialogue that is to follow, and this one ends so that the two do not wait for each other.
  bool PassesTheBoxTo(const RoutineHandle& asker) const;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  /// A screen-space dialogue runs.
  bool BTalking = false;
  /// The interact button starts the dialogue.
  bool BAddressable = true;
  /// The choices may time out.
  bool bUseTimer = true;

  // Copied from the dialogue by SetNextDialog; a director may change them afterwards.
  bool bWorldSpace = false;
  bool bContactsPlayer = false;
  bool bFixCamOnNpc = false;
  bool bUnFixCamFromNpc = false;
  bool bMultipleSpeakers = false;
  bool bDontWalkToTalkingPosition = false;

  /// How long the camera stays after this character's first dialogue.
  float fNormalizeWaitTime = 0;
  Ref<Object> goWorldSpaceBubble;
  /// Shows dots while this character speaks in the box.
  Ref<Object> goDotsSpeechBubble;

 private:
  static constexpr char kPlayerColor[] = "#a52a2a";

  /// A story value that a node hands to the director.
  struct DialogValue {
    std::string influences;
    std::string outcome;
  };

  void OnCreated() override;
  void OnStarted() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnUpdate() override;

  // Starting and ending
  /// Null, with the reason logged, unless the next dialogue can be played.
  const XmlDialog* LoadNextDialog() const;
  /// The player's own starts, by a touch or the interact button, are not taken while another dialogue has the box.
  bool MayStartForThePlayer() const;
  void BeginInteraction();
  void EndInteraction();
  void UpdateOutlineColor();
  void StartWorldSpaceDialog(const XmlDialog& content);
  Routine ShowWorldSpaceLine(LocalizedString line);
  void CloseWorldSpaceBubble();
  void StartScreenSpaceDialog(const XmlDialog& content, bool phoneCall);
  void CreateLog(const XmlDialog& content);
  Routine WalkToTalkingPosition();
  Routine Normalize(float waitTime, bool followPlayer);
  /// Runs a routine that ends with the dialogue.
  RoutineHandle RunInDialog(Routine routine);
  void StopDialogFlow();
  /// For faulty content, which must not leave the player locked in the dialogue.
  void Abandon(std::string_view reason);

  // Nodes
  Routine OpenBox();
  void ClearBox();
  void ChoseOption(const std::string& nodeId);
  /// Leaves the current node by a branch, counted from 0. The debug skip takes over the first.
  void FollowBranch(std::size_t branch, std::string target);
  void OnSayPressed();
  void PassGate();
  void ApplyStoryMarks(const XmlDialogNode& node);
  void HandOver(const DialogValue& value) const;
  void ChooseSpeechBubble(std::string_view speakerId);
  void HideDotsBubbles();
  Routine TextScroll(LocalizedString line);
  Routine AnimateDots();
  void SetDots(std::string_view dots);

  // Choices
  Routine DisplayOptionsBoxes();
  /// A click or a press on a button: refused while the answers are still being taken in.
  void Click(std::size_t option);
  void Select(std::size_t option);
  Routine SelectOptionBox(std::size_t option);
  void CloseOptions();
  std::size_t HighlightedOption() const;
  Routine StartTimer(int textLengthInCharacters);
  void ResetTimer();

  // Phone calls
  Routine PhoneCall(bool incomingCall);
  Routine IncomingCall();
  Routine OutgoingCall();

  float displayTimeForWSDialogs = 3;
  std::optional<Dialog> nextDialog_;
  /// For a bystander whom no director gives a dialogue.
  std::optional<Dialog> defaultDialog;
  bool bStartedWorldSpaceDialog = false;
  /// The player is within this object's trigger.
  bool bWaitingForPress = false;
  /// The player touched the trigger while another dialogue had the box; staying in it starts this one's dialogue once
  /// he is free.
  bool bContactStartPending = false;
  /// The next dialogue was set while no director was there to answer its conditions, as when a scene's people start
  /// before its director; it is checked as soon as one is.
  bool bUncheckedUntilDirected = false;
  bool bInteractButtonPressed = false;
  bool bSayButtonPressed = false;
  bool bSkipDialog = false;

  Dialog dialog_{};
  /// Null between dialogues.
  const XmlDialog* dialogContainer = nullptr;
  const XmlDialogNode* node_ = nullptr;
  Awaiting awaiting_ = Awaiting::Nothing;
  std::vector<const XmlDialogNodeChoice*> offered_;
  bool bTakesAnAnswer = false;
  int dialogLogId = 0;
  /// The label of whoever speaks now, and its colour.
  std::string strSpeaker;
  std::string fontColor = kPlayerColor;
  /// What is due when the dialogue ends: a story value, and a scene event.
  std::optional<DialogValue> deferredValue_;
  std::optional<std::string> strSceneID;

  /// Rises whenever a dialogue starts or ends, which any scene event fired from here may make it do.
  int run_ = 0;
  std::vector<RoutineHandle> flow_;
  RoutineHandle timer_, worldSpaceLine_;
  DialogBoxTurn box_{*this};
  std::shared_ptr<LoquexerWorker> boxWorker_, bubbleWorker_;

  std::vector<Ref<DialogStarter>> npcSpeakers;
  /// The dots of whoever speaks now.
  Ref<Text> tfSpeechBubbleDots;
  Ref<DialogCanvasContainer> dialogCanvasContainer;
  Ref<DialogUIAudio> dialogUiAudio;
  Ref<Timebar> goTimebar;
  Ref<PlayerController> player;
  Ref<PromptIcon> promptIcon;
  Ref<NpcController> npc;
  Ref<InteractableTrigger> interactableTrigger;
  Ref<Outlines> outlines;
};

/// `co_await WaitForDialog(npc)` lasts while a screen-space dialogue of that character runs or waits for the box.
class WaitForDialog final : public Wait {
 public:
  explicit WaitForDialog(Ref<DialogStarter> starter) : dialogToWaitFor(std::move(starter)) {}
  explicit WaitForDialog(const Ref<NpcController>& npc);

  bool IsOver() override {
    return !dialogToWaitFor || (!dialogToWaitFor->BTalking && !dialogToWaitFor->IsWaitingForTheBox());
  }

 private:
  Ref<DialogStarter> dialogToWaitFor;
};

}  // namespace sorvane
