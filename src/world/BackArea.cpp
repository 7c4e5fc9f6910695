/*
 * Changes the sorting layer of sprites that enter or leave the zone. The layer set on leaving is
 * fixed, not the one the sprite had before.
 */
#include "world/BackArea.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "utility/Tags.h"

namespace sorvane {
namespace {

/// Doors and the story put characters there, and know better than the zone.
bool IsOnWallLayer(const SpriteRenderer& sprite) {
  return sprite.sortingLayer == SortingLayer("MG/backwall") || sprite.sortingLayer == SortingLayer("MG/middlewall");
}

}  // namespace

void BackArea::OnTriggerEnter(Collider& other) {
  const auto sprite = other.Get<SpriteRenderer>();
  // The player is moved back from whatever layer; a character on a wall layer stays there.
  if (sprite && (other.object.HasTag(Tags::Player) || (other.object.HasTag(Tags::NPC) && !IsOnWallLayer(*sprite)))) {
    sprite->sortingLayer = VeryBack ? "MG/veryback" : "MG/back";
  }
}

void BackArea::OnTriggerExit(Collider& other) {
  const auto sprite = other.Get<SpriteRenderer>();
  // Here the roles are reversed: a character is moved from whatever layer, while a player on a
  // wall layer stays.
  if (sprite && (other.object.HasTag(Tags::NPC) || (other.object.HasTag(Tags::Player) && !IsOnWallLayer(*sprite)))) {
    // Leaving a VeryBack zone brings the sprite one step forward, to the layer a plain zone gives.
    sprite->sortingLayer = VeryBack ? "MG/back" : "MG/middle";
  }
}

}  // namespace sorvane
