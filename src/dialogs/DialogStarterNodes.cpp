// How a screen-space dialogue goes from node to node.
#include "characters/NpcController.h"
#include "characters/PlayerController.h"
#include "dialogs/CharacterPortraits.h"
#include "dialogs/DialogCanvasContainer.h"
#include "dialogs/DialogStarter.h"
#include "dialogs/DialogWidgets.h"
#include "dialogs/XmlDialog.h"
#include "engine/animation/Animator.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationManager.h"
#include "localization/Loquexer.h"
#include "persistence/GameCell.h"
#include "scenes/Captions.h"
#include "scenes/SceneEventDispatcher.h"
#include "scenes/SceneHandler.h"
#include "ui/Pause.h"

namespace sorvane {
namespace {

constexpr float kDotTime = 0.4f;
// PassGate tries at most this many choices of a gated node.
constexpr int kGateBranches = 3;

// Clamping keeps each channel to two digits: red 1, green 0.5 and blue 0 give "#ff8000".
std::string HexCode(Color color) {
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

bool IsGamePaused() {
  const Ref<Pause> pause = Pause::Instance();
  return pause && pause->BGamePaused;
}

Ref<ISceneDirector> ActiveDirector() { return SceneHandler::Instance()->ActiveSceneDirector(); }

}  // namespace

Routine DialogStarter::OpenBox() {
  co_await Until([] { return !DateAndPlace::KeepsTheDialogueWaiting(); });
  dialogUiAudio->PlayDialogStartSound();
  ClearBox();
  // The box comes in with its first portrait in place and its first line begun, so that it never shows empty.
  const int run = run_;
  ChoseOption(std::string(XmlDialogNode::kFirstId));
  // ChoseOption can abandon the dialogue or set off scene logic. If run_ has changed by the time
  // it returns, the box is not opened here.
  if (run == run_) dialogCanvasContainer->SetBoxOpen(true);
}

// ChoseOption brings the portrait back, and TextScroll the icon.
void DialogStarter::ClearBox() {
  dialogCanvasContainer->text->text.clear();
  dialogCanvasContainer->characterPortrait->object.SetActive(false);
  dialogCanvasContainer->ReadyIcon()->object.SetActive(false);
}

// Every step to a node passes through here, from OpenBox for the first and from FollowBranch for
// the rest. An unknown id abandons the dialogue before node_ is changed.
void DialogStarter::ChoseOption(const std::string& nodeId) {
  const XmlDialogNode* node = dialogContainer->FindNode(nodeId);
  if (!node) return Abandon(fmt::format("there is no node '{}'", nodeId));
  node_ = node;
  // Has to precede TextScroll, which uses the colour and the dots text chosen here.
  ChooseSpeechBubble(node->speaker.id);

  const int run = run_;
  ApplyStoryMarks(*node);
  // The marks may dispatch a scene event or call the director. If that changed run_, the rest of
  // this node must not be shown.
  if (run != run_) return;

  // A node without an emotion passes this test as well, since an empty optional differs from any
  // string, and gets the kNormal portrait.
  if (node->emotion != "") {
    const Ref<Image> portrait = dialogCanvasContainer->characterPortrait;
    portrait->sprite = portrait->Get<CharacterPortraits>()->GetPortrait(
        node->speaker.id, node->emotion ? *node->emotion : CharacterPortraits::kNormal);
  }
  dialogCanvasContainer->characterPortrait->object.SetActive(true);

  const Ref<LocalizationManager> localization = Find<LocalizationManager>();
  const std::string name = localization->GetString(node->speaker.lsref, node->speaker.text).formattedText;
  strSpeaker = name.starts_with('?') ? "???" : name;
  RunInDialog(TextScroll(localization->GetString(node->inhalt.lsref, node->inhalt.text)));
}

// Shows another line in place of the node's own. As node_ stays the same, its choices or its next
// node still decide what follows. Does nothing when no dialogue or node is set.
void DialogStarter::TypeStart(LocalizedString line) {
  if (!dialogContainer || !node_) return;
  StopDialogFlow();
  ChooseSpeechBubble(node_->speaker.id);
  RunInDialog(TextScroll(std::move(line)));
}

// Marks for after the dialogue are only stored, one value and one scene event, so a later node
// with the same kind of mark replaces them. Marks for at once take effect before the node's line
// begins, the event ahead of the value.
void DialogStarter::ApplyStoryMarks(const XmlDialogNode& node) {
  const DialogValue value{node.influences, node.outcome};
  if (node.hasRelevance == XmlDialogNode::kAfterDialog) deferredValue_ = value;
  if (node.influencesSceneLogic == XmlDialogNode::kAfterDialog) strSceneID = node.sceneEventId;
  if (node.influencesSceneLogic == XmlDialogNode::kAtOnce) DispatchSceneEvent(node.sceneEventId);
  if (node.hasRelevance == XmlDialogNode::kAtOnce) HandOver(value);
}

// Case and surrounding blanks do not matter, so " True " counts as true. Any other text is logged
// and the director is not told.
void DialogStarter::HandOver(const DialogValue& value) const {
  const std::string outcome = ToLower(Trim(value.outcome));
  if (outcome != "true" && outcome != "false") {
    return Log::Error("The dialog {} sets {} to '{}', which is neither true nor false", dialog_, value.influences,
                      value.outcome);
  }
  Guarded(*this, [&] { ActiveDirector()->SetDialogValues(value.influences, outcome == "true", EnumName(dialog_)); });
}

// With a single partner, any speaker who is not the npc is taken for the player. With several, the
// player is "dize" or "dora" and the others are looked up in npcSpeakers; if none matches, all
// bubbles stay hidden and the previous colour remains.
void DialogStarter::ChooseSpeechBubble(std::string_view speakerId) {
  HideDotsBubbles();
  const auto show = [this](const Ref<Object>& bubble, std::string color) {
    fontColor = std::move(color);
    // The bubble is still hidden at this point, so the search has to include inactive objects.
    // Without a bubble the pointer becomes null, which SetDots allows for.
    tfSpeechBubbleDots = bubble ? bubble->GetInChildren<Text>(Search::IncludeInactive) : nullptr;
    if (bubble) bubble->SetActive(true);
  };

  const bool isPlayer = bMultipleSpeakers ? speakerId == "dize" || speakerId == "dora" : speakerId != npc->npcId;
  if (isPlayer) return show(player->goPlayerSpeechBubble, kPlayerColor);
  if (!bMultipleSpeakers) return show(goDotsSpeechBubble, HexCode(npc->color));
  for (const Ref<DialogStarter>& other : npcSpeakers) {
    if (other && other->npc && other->npc->npcId == speakerId)
      show(other->goDotsSpeechBubble, HexCode(other->npc->color));
  }
}

void DialogStarter::HideDotsBubbles() {
  const auto hide = [](const Ref<Object>& bubble) {
    if (bubble) bubble->SetActive(false);
  };
  hide(goDotsSpeechBubble);
  if (player) hide(player->goPlayerSpeechBubble);
  for (const Ref<DialogStarter>& other : npcSpeakers) {
    if (other) hide(other->goDotsSpeechBubble);
  }
}

// Types the line while the speaker's dots move, then sets what the next press will do, or offers
// the answers if the node has any and is not gated.
Routine DialogStarter::TextScroll(LocalizedString line) {
  const Ref<Animator> readyIcon = dialogCanvasContainer->ReadyIcon();
  readyIcon->object.SetActive(true);
  readyIcon->SetBool("done", false);
  readyIcon->SetBool("choice", false);
  const RoutineHandle dotsRoutine = RunInDialog(AnimateDots());

  const auto worker = boxWorker_ = Loquexer::Instance()->HireWorker(dialogCanvasContainer->text);
  worker->DisplayText(fmt::format(R"(\[!, c:{}]{}:\\ {})", fontColor, strSpeaker, line.rawText), line.writingDirection,
                      true);
  co_await worker->WaitUntilDone();
  // The member is emptied before the worker is released, so boxWorker_ does not keep a worker that
  // has been given back.
  std::exchange(boxWorker_, nullptr)->Release();

  // Before the wait that follows: a choice without an answer ends the dialogue at once, and what it fires may begin
  // the next.
  GameCell::Current()->DialogLogs.AddDialogLine(dialogLogId, node_->id, fontColor);
  // The animation must stop first, or its next step would overwrite the full set of dots.
  dotsRoutine.Stop();
  SetDots("...");
  // A gated node has choices, but the director picks among them, so the icon shows "done" as it
  // does for a plain line.
  readyIcon->SetBool(node_->choices.empty() || node_->gated ? "done" : "choice", true);
  if (node_->choices.empty()) {
    awaiting_ = node_->next == XmlDialogNode::kEnd ? Awaiting::Finish : Awaiting::Continue;
  } else if (node_->gated) {
    awaiting_ = Awaiting::Gate;
  } else {
    RunInDialog(DisplayOptionsBoxes());
  }
}

// Never ends by itself; TextScroll stops it once the line is complete.
Routine DialogStarter::AnimateDots() {
  while (true) {
    for (const std::string_view dots : {".", "..", "..."}) {
      SetDots(dots);
      co_await Seconds(kDotTime);
    }
  }
}

void DialogStarter::SetDots(std::string_view dots) {
  if (tfSpeechBubbleDots) tfSpeechBubbleDots->text = dots;
}

// A gate is passed even while the game is paused, whereas finishing and continuing are not. During
// a choice a press has no effect here, as answers arrive through Click.
void DialogStarter::OnSayPressed() {
  if (awaiting_ == Awaiting::Gate) return PassGate();
  if (IsGamePaused()) return;
  if (awaiting_ == Awaiting::Finish) return FinishDialog();
  if (awaiting_ == Awaiting::Continue) FollowBranch(0, node_->next);
}

// The director counts branches from one: an answer of 2 leads to choices[1]. Without a director,
// or with a number outside the branches tried, the dialogue is abandoned.
void DialogStarter::PassGate() {
  const Ref<ISceneDirector> director = ActiveDirector();
  for (int branch = 0; director && branch < std::min(kGateBranches, node_->NumberOfChoices()); ++branch) {
    if (director->GatedNodeCheck(*node_->gated) == branch + 1) return FollowBranch(branch, node_->choices[branch].next);
  }
  Abandon(fmt::format("the gate '{}' has no branch for the director's answer", *node_->gated));
}

// The target is taken by value because a skip may replace it.
void DialogStarter::FollowBranch(std::size_t branch, std::string target) {
  if (!dialogContainer) return;
  awaiting_ = Awaiting::Nothing;
  // The skip request is used up only on branch 0; any other branch leaves it set. It jumps to the
  // first node in the list whose next is kEnd, so that node's line and marks still take effect. If
  // there is none, the given target is followed.
  if (branch == 0 && std::exchange(bSkipDialog, false)) {
    const auto last = std::ranges::find(dialogContainer->nodes.list, XmlDialogNode::kEnd, &XmlDialogNode::next);
    if (last != dialogContainer->nodes.list.end()) target = last->id;
  }
  ChoseOption(target);
}

}  // namespace sorvane
