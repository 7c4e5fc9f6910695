// How a screen-space dialogue offers answers, and takes one by a click or when the time is up.
#include "dialogs/DialogCanvasContainer.h"
#include "dialogs/DialogStarter.h"
#include "dialogs/DialogWidgets.h"
#include "dialogs/XmlDialog.h"
#include "engine/animation/Animator.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/CompileText.h"
#include "localization/LocalizationManager.h"
#include "persistence/GameState.h"
#include "scenes/SceneDirectorBase.h"
#include "scenes/SceneHandler.h"
#include "ui/FocusManager.h"

namespace sorvane {
namespace {

/// Keeps the press that hurried the line along from giving an answer.
constexpr float kOptionsOpeningTime = 1;
/// The answers are in full sight once they are offered; a key pressed within this moment was meant for the line.
constexpr float kMomentToTakeTheAnswersIn = 0.4f;
constexpr float kChosenTextLingers = 0.4f;
constexpr float kOptionsClosingTime = 0.6f;
constexpr int kTimerSteps = 100;
constexpr float kTimerStepTime = 0.1f;

/// A longer line takes longer to read.
Seconds DynamicWaitUntilTimerStarts(int textLengthInCharacters) {
  // Lines of up to 20 characters wait half a second; beyond that the wait grows by 0.025 seconds a
  // character, so 21 characters wait 0.775 seconds and 60 wait 1.75.
  return Seconds(textLengthInCharacters <= 20 ? 0.5 : 0.5 + (textLengthInCharacters - 10) * 0.025);
}

// A story flag takes precedence over a scene director's bool of the same name. A name that neither
// knows throws instead of counting as false, so that a misspelt condition is noticed.
bool ValueOf(std::string_view name) {
  if (GameState::HasBool(name)) return GameState::Current()->GetBool(name);
  const Ref<SceneHandler> handler = SceneHandler::Instance();
  const Ref<ISceneDirector> director = handler ? handler->ActiveSceneDirector() : Ref<ISceneDirector>();
  if (!director) {
    throw std::runtime_error(
        fmt::format("'{}' is no story flag, and no scene director is there to answer for it", name));
  }
  if (!SceneDirectorBase::HasBool(name)) {
    throw std::runtime_error(fmt::format("'{}' is neither a story flag nor a bool of {}; name one of those", name,
                                         director.As<Component>()->GetType().name));
  }
  return SceneDirectorBase::GetBool(name);
}

}  // namespace

// A missing, blank or "true" condition holds. Anything else is a comma-separated list of names
// that must all hold, with '!' for negation: "a, !b" holds when a is true and b is false. Throws
// if a name is unknown.
bool DialogStarter::EvaluateDialogChoiceCondition(const XmlDialogNodeChoice& choice) {
  if (!choice.condition || IsBlank(*choice.condition) || choice.condition == "true") return true;
  if (choice.condition == "false") return false;

  // No short cut: validation relies on every name being looked up.
  bool holds = true;
  for (const std::string_view part : Split(*choice.condition, ',')) {
    const std::string_view term = Trim(part);
    // The name has to follow the '!' directly, because what comes after it is not trimmed again.
    holds &= term.starts_with('!') ? !ValueOf(term.substr(1)) : ValueOf(term);
  }
  return holds;
}

// Shows the answers at once with their buttons disabled, enables the buttons after one second, and
// sets bTakesAnAnswer 0.4 seconds after that.
Routine DialogStarter::DisplayOptionsBoxes() {
  // A condition that fails to evaluate must not leave the dialogue hanging.
  for (const XmlDialogNodeChoice& choice : node_->choices) {
    Guarded(*this, [&] {
      // The size is tested first, so once every box is taken the remaining conditions are not
      // evaluated. The list holds pointers into the node's choices, so the dialogue has to outlive
      // it.
      if (offered_.size() < DialogCanvasContainer::kOptionCount && EvaluateDialogChoiceCondition(choice))
        offered_.push_back(&choice);
    });
  }
  if (offered_.empty()) co_return Abandon(fmt::format("node '{}' offers no answer", node_->id));

  const Ref<LocalizationManager> localization = Find<LocalizationManager>();
  const auto buttons = dialogCanvasContainer->Options();
  for (std::size_t option = 0; option < offered_.size(); ++option) {
    buttons[option]->interactable = false;
    RunInDialog(dialogCanvasContainer->ShowOption(
        option, localization->GetString(offered_[option]->lsref, offered_[option]->text)));
  }
  co_await Seconds(kOptionsOpeningTime);

  dialogCanvasContainer->optionBoxBackground->SetActive(true);
  // This enables the buttons without an answer too; Select turns down an index beyond offered_.
  for (const Ref<Button>& button : buttons) button->interactable = true;
  // Select ignores everything until this is set, so it comes before the timer starts.
  awaiting_ = Awaiting::Choice;
  if (bUseTimer && CurrentDialogSettings().dialogTimer) {
    // The time goes by the words, not by the tags that dress them.
    const std::string line = localization->GetString(node_->inhalt.lsref).formattedText;
    timer_ = RunInDialog(StartTimer(CountShownCharacters(line)));
  }
  // The highlight may be moved meanwhile.
  co_await Seconds(kMomentToTakeTheAnswersIn);
  bTakesAnAnswer = true;
}

Ref<Object> DialogStarter::CreateButton() const {
  return Instantiate("StandardButton", {.parent = dialogCanvasContainer->optionBox.Get()});
}

// Only clicks pass this test. The timer calls Select directly.
void DialogStarter::Click(std::size_t option) {
  if (TakesAnAnswer()) Select(option);
}

// The first call wins: it takes awaiting_ away from Choice, so a second click, or the timer
// running out just after a click, does nothing.
void DialogStarter::Select(std::size_t option) {
  if (awaiting_ != Awaiting::Choice || option >= offered_.size()) return;
  awaiting_ = Awaiting::Nothing;
  bTakesAnAnswer = false;
  // When StartTimer is the caller, this stops the very routine that is running, which is why
  // Select is its last step.
  ResetTimer();
  dialogCanvasContainer->MakeOptionsBoxesInteractable(false);
  dialogCanvasContainer->optionBoxBackground->SetActive(false);
  RunInDialog(SelectOptionBox(option));
}

Routine DialogStarter::SelectOptionBox(std::size_t option) {
  dialogUiAudio->PlayChoiceSelectSound();
  dialogCanvasContainer->ReadyIcon()->SetBool("choice", false);
  for (std::size_t each = 0; each < offered_.size(); ++each) {
    // The rejected texts vanish at once, while the chosen one stays for kChosenTextLingers.
    if (each != option) dialogCanvasContainer->OptionText(each)->visibleCharacters = 0;
    dialogCanvasContainer->Options()[each]->Get<Animator>()->SetTrigger("disappear");
  }
  co_await Seconds(kChosenTextLingers);
  dialogCanvasContainer->OptionText(option)->visibleCharacters = 0;
  co_await Seconds(kOptionsClosingTime);

  // Copied before CloseOptions empties offered_, after which the index would no longer be valid.
  const std::string target = offered_[option]->next;
  CloseOptions();
  FollowBranch(option, target);
}

// May be called with no answers on offer; it then only clears bTakesAnAnswer.
void DialogStarter::CloseOptions() {
  bTakesAnAnswer = false;
  if (offered_.empty()) return;
  offered_.clear();
  ResetTimer();
  if (const auto focus = Find<FocusManager>(Search::IncludeInactive)) focus->ResetLastSelected("dialog");
  dialogCanvasContainer->HideOptions();
}

// After the reading time the bar drains in 100 steps of 0.1 seconds, about ten seconds in all. A
// line of 60 characters thus leaves about 11.75 seconds.
Routine DialogStarter::StartTimer(int textLengthInCharacters) {
  goTimebar->object.SetActive(true);
  co_await DynamicWaitUntilTimerStarts(textLengthInCharacters);
  for (int left = kTimerSteps; left > 0; --left) {
    goTimebar->bar->fillAmount = static_cast<float>(left) / kTimerSteps;
    co_await Seconds(kTimerStepTime);
  }
  Select(HighlightedOption());
}

// Finds the answer by comparing object names. With nothing selected, the last remembered highlight
// is used, and a selection that is none of the offered buttons counts as the first answer.
std::size_t DialogStarter::HighlightedOption() const {
  const Ref<Object> selected = EventSystem::Current().Selected();
  const std::string name =
      selected
          ? selected->Name()
          : dialogCanvasContainer->optionBoxBackground->Get<OptionBoxBackground>()->GetNameOfCurrentlySelectedOption();
  for (std::size_t option = 0; option < offered_.size(); ++option) {
    if (dialogCanvasContainer->Options()[option]->object.Name() == name) return option;
  }
  return 0;
}

void DialogStarter::ResetTimer() {
  timer_.Stop();
  goTimebar->object.SetActive(false);
  // StartTimer shows the bar before its first wait without setting the fill, so it has to be left
  // full here.
  goTimebar->bar->fillAmount = 1;
}

}  // namespace sorvane
