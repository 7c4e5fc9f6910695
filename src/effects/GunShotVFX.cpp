/*
 * Places a muzzle flash relative to the shooter's sprite, turns it the way the sprite faces, and
 * destroys it two seconds later.
 */
#include "effects/GunShotVFX.h"

#include "engine/graphics/SpriteRenderer.h"

namespace sorvane {
namespace {

constexpr Vec2 kMuzzle{0.45f, 0.4125f};

}  // namespace

void GunShotVFX::Describe(Type<GunShotVFX>& type) {
  type.Field("bHidden", &GunShotVFX::bHidden);
  type.Method("Flash", &GunShotVFX::Flash);
}

Routine GunShotVFX::Flash() {
  co_await Seconds(0.01);
  // The search starts at the parent, so a sprite on the flash itself is not taken for the
  // shooter's.
  const auto parentSprite = object.Parent()->GetInParents<SpriteRenderer>();
  // A flipped shooter in cover gets an offset of (-0.45, 0).
  SetPosition(parentSprite->Position() + kMuzzle * Vec2(parentSprite->flipX ? -1 : 1, bHidden ? 0 : 1));
  object.SetRotation(parentSprite->flipX ? -180 : 0);
  co_await Seconds(2);
  object.Destroy();
}

}  // namespace sorvane
