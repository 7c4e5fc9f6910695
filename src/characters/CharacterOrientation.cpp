/*
 * Turns a character by flipping its sprite; flipX is the only record of the direction, so whatever
 * else sets it also changes what IsLookingToTheLeft reports.
 */
#include "characters/CharacterOrientation.h"

#include "engine/graphics/SpriteRenderer.h"

namespace sorvane {

void CharacterOrientation::Describe(Type<CharacterOrientation>& type) {
  type.Field("characterSprite", &CharacterOrientation::characterSprite);
  type.Field("initiallyLookToTheLeft", &CharacterOrientation::initiallyLookToTheLeft);
}

// Set directly and not through Look, so the check for being enabled does not apply.
void CharacterOrientation::OnCreated() { characterSprite->flipX = initiallyLookToTheLeft; }

bool CharacterOrientation::IsLookingToTheLeft() const { return characterSprite->flipX; }

void CharacterOrientation::Look(bool toTheLeft) {
  if (IsEnabled()) characterSprite->flipX = toTheLeft;
}

}  // namespace sorvane
