/*
 * Decides when things in the world fire scene events. A condition merely answers whether its event
 * may fire and leaves the firing to whoever asks. A trigger volume fires when the player enters;
 * with bIgnoreSceneEvents set it only notes that he is inside, and fires if Z is held while the
 * console is closed.
 */
#include "scenes/SceneEventTrigger.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "scenes/SceneEventDispatcher.h"
#include "scenes/SceneHandler.h"
#include "scenes/TestingVariables.h"
#include "ui/DevConsole.h"
#include "utility/Tags.h"

namespace sorvane {

void SceneEventCondition::Describe(Type<SceneEventCondition>& type) {
  type.Field("sceneEventId", &SceneEventCondition::sceneEventId);
  type.Field("canBeTriggeredMultipleTimes", &SceneEventCondition::canBeTriggeredMultipleTimes);
  type.Field("storyScenes", &SceneEventCondition::storyScenes);
}

bool SceneEventCondition::Evaluate() {
  if (std::ranges::count(storyScenes, SceneHandler::Instance()->CurrentStoryScene()) == 0) return false;
  // The exchange marks the event as used on every ask that gets here: the first yields true, later
  // ones only if repeats are allowed. An ask in an unlisted scene has already returned without
  // using it up.
  return !std::exchange(triggered, true) || canBeTriggeredMultipleTimes;
}

void SceneEventTrigger::Describe(Type<SceneEventTrigger>& type) {
  type.Field("strSceneEventID", &SceneEventTrigger::strSceneEventID);
  type.Field("bFireMultipleTimes", &SceneEventTrigger::bFireMultipleTimes);
}

void SceneEventTrigger::OnTriggerEnter(Collider& other) {
  if (!other.object.HasTag(Tags::Player)) return;
  if (TestingVariables::Current().bIgnoreSceneEvents) {
    bPlayerInRange = true;
  } else {
    Fire();
  }
}

void SceneEventTrigger::OnTriggerExit(Collider& other) {
  if (other.object.HasTag(Tags::Player)) bPlayerInRange = false;
}

void SceneEventTrigger::OnUpdate() {
  if (!bPlayerInRange || !Input::Current().Keys().IsHeld(Key::Z)) return;
  if (TestingVariables::Current().bIgnoreSceneEvents && !DevConsole::IsOpen()) Fire();
}

void SceneEventTrigger::Fire() {
  DispatchSceneEvent(strSceneEventID);
  // Must stay last, as it destroys the object that this component and its event id belong to.
  if (!bFireMultipleTimes) object.DestroyNow();
}

}  // namespace sorvane
