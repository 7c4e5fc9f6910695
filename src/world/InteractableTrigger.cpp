/*
 * Subscribes to the button when the player enters the trigger and lets go when they leave. A press
 * counts only while BCurrentInteractable is set; it runs the player's reaction first, then the
 * scene events, then the object's own action, and ends in a blinking outline. OnUpdate passes the
 * outline state on each frame, but leaves its value to the blinking while that lasts.
 */
#include "world/InteractableTrigger.h"

#include "characters/PlayerController.h"
#include "effects/Outlines.h"
#include "input/GameInput.h"
#include "input/InputScopes.h"
#include "scenes/SceneEventDispatcher.h"
#include "scenes/TestingVariables.h"
#include "utility/Tags.h"
#include "world/IInteractableObject.h"

namespace sorvane {

void InteractableTrigger::Describe(Type<InteractableTrigger>& type) {
  type.Field("bInteractionStartsSceneEvent", &InteractableTrigger::bInteractionStartsSceneEvent);
  type.Field("bCanTriggerSceneEventMultiple", &InteractableTrigger::bCanTriggerSceneEventMultiple);
  type.Field("sceneEventID", &InteractableTrigger::sceneEventID);
  type.Field("specificSceneEventConditions", &InteractableTrigger::specificSceneEventConditions);
}

void InteractableTrigger::OnCreated() {
  outlines = object.GetInChildren<Outlines>();
  if (outlines && object.HasTag(Tags::InteractableObject)) {
    outlines->SetHighlightOutlineColor(Outlines::HighlightOutlineColor::IsInteractable);
  }
}

void InteractableTrigger::OnTriggerEnter(Collider& other) {
  // A set player means that the button is already subscribed, so a further collider of the player
  // does not subscribe again. Entering while investigating does not count as entering.
  if (player || !PlayerController::Of(other) || PlayerController::IsInvestigating()) return;
  player = PlayerController::Of(other);
  GameInput::interactButton.ButtonDown.Subscribe(this, [this](const ActionEvent&) { OnInteract(); });
}

void InteractableTrigger::OnTriggerExit(Collider& other) {
  if (!PlayerController::Of(other)) return;
  player = nullptr;
  GameInput::interactButton.ButtonDown.Unsubscribe(this);
}

void InteractableTrigger::OnInteract() {
  // The button also gets a seated player up; what stands beside the bench must not take that press.
  if (!BCurrentInteractable || !player || InputScopes::ActiveScope() == InputScope::Sitting) return;
  player->ActivateInteractable();
  if (bInteractionStartsSceneEvent && !TestingVariables::Current().bIgnoreSceneEvents) DispatchSceneEvents();
  if (const auto interactable = Get<IInteractableObject>()) interactable->ActivateInteractable();
  // A press during the blinking starts it over; two routines at once would both write the same
  // flag.
  blinkRoutine.Stop();
  blinkRoutine = StartRoutine(Blink());
}

void InteractableTrigger::DispatchSceneEvents() {
  // Each condition that holds fires its event, on every press. A list in which none holds still
  // shuts out sceneEventID.
  for (SceneEventCondition& condition : specificSceneEventConditions) {
    if (condition.Evaluate()) DispatchSceneEvent(condition.sceneEventId);
  }
  if (!specificSceneEventConditions.empty()) return;
  // The exchange stands first so that the flag is set whichever side decides. Without
  // bCanTriggerSceneEventMultiple the second press finds it set and fires nothing.
  if (!std::exchange(bSceneEventTriggered, true) || bCanTriggerSceneEventMultiple) DispatchSceneEvent(sceneEventID);
}

Routine InteractableTrigger::Blink() {
  constexpr int kBlinks = 4;
  constexpr double kHalfPeriod = 0.3;
  // Eight steps of 0.3 seconds: lit on the even ones, dark on the odd ones, 2.4 seconds in all.
  for (int i = 0; i < 2 * kBlinks; ++i) {
    bCurrentInteractableOutline = i % 2 == 0;
    co_await Seconds(kHalfPeriod);
  }
}

void InteractableTrigger::OnUpdate() {
  if (!blinkRoutine.IsRunning() && !BPreventOutline) {
    bCurrentInteractableOutline = BCurrentInteractable && InputScopes::CurrentPlayerState() == InputState::Normal;
  }
  if (outlines) outlines->ToggleInteractableInvestigatableOutlines(bCurrentInteractableOutline);
}

}  // namespace sorvane
