/*
 * Shows control hints in one shared panel and closes each when the matching input arrives. Buttons
 * and sticks are turned into a Deed, OnInput compares it with the table of hints, and Complete
 * removes the trigger and hides the hint. The keys of openHints say which hints are open, and
 * every path that opens or closes one goes through showUniquePrompt or hideUniquePrompt. Some
 * hints lead straight to a following one.
 */
#include "ui/InstructionUIController.h"

#include "engine/ui/Graphic.h"
#include "input/GameInput.h"
#include "input/InputScopes.h"
#include "localization/LocalizedUiText.h"

namespace sorvane {
namespace {

using Deed = InstructionUIController::Deed;

// Joined with the hint's name to form the string id, as in "prompt.showWUp".
constexpr char _strRefIdPrefix[] = "prompt.";
constexpr float kFadeSeconds = 0.3f;
constexpr float kStickThreshold = 0.5f;

struct Hint {
  std::string name;
  bool removesTrigger;
  /// What closes it while the player may move, and while he may not.
  Deed whileNormal;
  // Left empty, the hint cannot be closed by OnInput while the player is held still.
  std::vector<Deed> whileImmobile;
};

/// In the order in which one input closes them.
const Hint kHints[] = {
    {"showEActivate", true, Deed::Interact},
    {"showEEnter", true, Deed::Interact},
    {"showShiftRun", true, Deed::Sprint},
    {"showWUp", true, Deed::Up},
    {"showADWalk", false, Deed::Sideways},
    {"showSDown", true, Deed::Down},
    {"showSpaceContinue", false, Deed::None, {Deed::Interact, Deed::Say}},
    {"showGOpenCell", false, Deed::ToggleCell, {Deed::ToggleCell}},
    {"showGOpenCellNews", false, Deed::ToggleCell, {Deed::ToggleCell}},
    {"showEDownloadNews", true, Deed::Interact},
    {"showEBuyCigs", true, Deed::Interact},
    {"showLMInvestigateObject", false, Deed::ToggleCell},
    {"showTInvestigate", false, Deed::ToggleInvestigation},
    {"showClickChoices", false, Deed::None},
};

const Hint* FindHint(const std::string& name, std::string_view caller) {
  const auto found = std::ranges::find(kHints, name, &Hint::name);
  if (found != std::end(kHints)) return found;
  Log::Info("Unknown prompt name in {}(): {}! Please check spelling!", caller, name);
  return nullptr;
}

}  // namespace

void InstructionUIController::Describe(Type<InstructionUIController>& type) {
  type.Field("goTemplate", &InstructionUIController::goTemplate);
  type.Method<void, InstructionUIController, const std::string&>("showUniquePrompt",
                                                                 &InstructionUIController::showUniquePrompt);
  type.Method("hideUniquePrompt", &InstructionUIController::hideUniquePrompt);
}

void InstructionUIController::OnCreated() { FadePanel(0, 0); }

void InstructionUIController::OnEnabled() {
  // The subscriptions belong to this Tracked, so resetting it in OnDisabled ends them all at once.
  const Tracked* owner = &listening.emplace();
  const auto press = [&](InputActionButton& button, Deed deed) {
    button.ButtonDown.Subscribe(owner, [this, deed](const ActionEvent&) { OnInput(deed); });
  };
  const auto move = [&](InputActionButton& axis, Deed negative, Deed positive) {
    // The deeds are copied because this lambda outlives OnEnabled. The axis is captured by
    // reference, since a copy would keep the value it had at subscription.
    axis.ValueChanged.Subscribe(owner, [=, this, &axis](const ActionEvent&) {
      // A stick at -0.7 on the y axis counts as Down, and one at 0.3 counts as nothing.
      if (std::abs(axis.AxisValue()) >= kStickThreshold) OnInput(axis.AxisValue() < 0 ? negative : positive);
    });
  };
  move(GameInput::movexButton, Deed::Sideways, Deed::Sideways);
  move(GameInput::moveyButton, Deed::Down, Deed::Up);
  press(GameInput::interactButton, Deed::Interact);
  press(GameInput::sprintButton, Deed::Sprint);
  press(GameInput::sayButton, Deed::Say);
  press(GameInput::togglecellButton, Deed::ToggleCell);
  press(GameInput::toggleinvestigationButton, Deed::ToggleInvestigation);
  GameInput::sprintButton.ButtonUp.Subscribe(owner, [this](const ActionEvent&) { sprintButtonHeld = false; });
}

void InstructionUIController::OnUpdate() {
  // Covers a hint that opens while sprint is already held, when no new ButtonDown would come to
  // close it.
  if (sprintButtonHeld && IsOpen("showShiftRun")) Complete("showShiftRun");
}

void InstructionUIController::OnInput(Deed deed) {
  sprintButtonHeld |= deed == Deed::Sprint;
  const bool normal = InputScopes::CurrentPlayerState() == InputState::Normal;
  for (const Hint& hint : kHints) {
    // In the normal state Interact closes showEActivate but not showSpaceContinue; in the other
    // states it is the reverse.
    const bool taught = normal ? hint.whileNormal == deed : std::ranges::count(hint.whileImmobile, deed) > 0;
    if (taught && IsOpen(hint.name)) Complete(hint.name);
  }
}

// The hint must be open, because at() throws for a name that is not in openHints.
void InstructionUIController::Complete(const std::string& promptName) {
  // A hint shown without a trigger names the controller's own object, which has to stay.
  if (const auto trigger = openHints.at(promptName); trigger && trigger != &object) trigger->Destroy();
  // Erases the entry, so the trigger had to be read from it before.
  hideUniquePrompt(promptName);
  // Comes after the hide, whose fade to 0 would otherwise be the last one asked for and take the
  // new hint away.
  if (promptName == "showEDownloadNews") showUniquePrompt("showGOpenCellNews");
}

void InstructionUIController::showUniquePrompt(const std::string& promptName) { showUniquePrompt(promptName, object); }

void InstructionUIController::showUniquePrompt(const std::string& promptName, Ref<Object> goPromptTrigger) {
  goTemplate->GetInChildren<LocalizedUiText>()->UpdateText(_strRefIdPrefix + promptName);
  FadePanel(1, kFadeSeconds);
  const Hint* hint = FindHint(promptName, "showUniquePrompt");
  if (!hint) return;
  // A null trigger still marks the hint as open and tells Complete that there is nothing to
  // destroy.
  openHints[promptName] = hint->removesTrigger ? goPromptTrigger : nullptr;
  if (promptName == "showTInvestigate") Log::Info("Showing Investigation mode prompt");
  if (promptName == "showLMInvestigateObject") Log::Info("Showing toggle Investigatable prompt");
}

void InstructionUIController::hideUniquePrompt(const std::string& promptName) {
  // Hiding a hint that is not open stops here, so it cannot fade out the shared panel while
  // another hint is using it.
  if (!FindHint(promptName, "hideUniquePrompt") || !openHints.erase(promptName)) return;
  if (promptName == "showTInvestigate") {
    Log::Info("Switching Investigation mode prompt for Toggle prompt");
    // Returns before the fade to 0, so the panel stays up with the next hint's text. This happens
    // however the first hint was hidden, by input or by a direct call.
    return showUniquePrompt("showLMInvestigateObject");
  }
  if (promptName == "showLMInvestigateObject") Log::Info("Hiding 'Toggle Investigatable' prompt");
  FadePanel(0, kFadeSeconds);
}

void InstructionUIController::FadePanel(float alpha, float seconds) {
  for (const auto& graphic : goTemplate->GetAllInChildren<Graphic>()) graphic->CrossFadeAlpha(alpha, seconds);
}

}  // namespace sorvane
