/*
 * Registers a character's parts and speeds under their field names, and tells listeners about
 * every posture that is set.
 */
#include "characters/Character.h"

#include "characters/CharacterAnimation.h"
#include "characters/CharacterIdle.h"
#include "characters/CharacterMovement.h"
#include "characters/CharacterOrientation.h"

namespace sorvane {

void Character::Describe(Type<Character>& type) {
  type.Field("characterOrientation", &Character::Orientation);
  type.Field("characterAnimation", &Character::Animation);
  type.Field("characterMovement", &Character::Movement);
  type.Field("characterIdle", &Character::Idle);
  type.Field("walkingSpeed", &Character::walkingSpeed);
  type.Field("runningSpeed", &Character::runningSpeed);
}

void Character::SetPosture(Posture value) {
  // Stored before the event is raised, so that a listener who asks GetPosture already gets the new
  // one.
  posture = value;
  OnPostureChanged(*this);
}

}  // namespace sorvane
