/*
 * Runs background figures as endless routines that alternate between waiting and moving or
 * switching animations. The swimming and hovering share one gliding helper, which works in local
 * positions.
 */
#include "world/AmbientLife.h"

#include "audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/SpriteRenderer.h"

namespace sorvane {
namespace {

// Ends on exact equality, so it relies on MoveTowards landing on the goal instead of passing it.
// The object is held by reference and has to outlive the routine.
Routine Glide(Object& object, Vec2 goal, float speed) {
  for (; object.LocalPosition() != goal; co_await NextFrame()) {
    object.SetLocalPosition(MoveTowards(object.LocalPosition(), goal, speed * Time::Delta()));
  }
}

}  // namespace

Routine Fish::Swim() {
  constexpr float kTankLength = 12, kSpeed = 1;
  // The direction flips after each crossing: a fish starting at x = 0 swims to 12, then back to 0.
  for (bool leftwards = bStartsOnTheRight;; leftwards = !leftwards) {
    co_await Seconds(Random::Range(5.f, 10.f));
    // Unflipped it faces left, so it is mirrored for swimming right.
    Get<SpriteRenderer>()->flipX = !leftwards;
    co_await Glide(object, object.LocalPosition() + Vec2(leftwards ? -kTankLength : kTankLength, 0), kSpeed);
  }
}

Routine WorkerDrone::Work() {
  object.Child(0).SetActive(false);
  for (;;) {
    co_await UseTool("weld", object.Child(1));
    co_await UseTool("fire", object.Child(0));
  }
}

// One use takes 5 seconds idle, 1.25 with the tool before sparks fly and 2 with sparks, 8.25 in
// all. The name is taken by value so that it survives these waits.
Routine WorkerDrone::UseTool(std::string tool, Ref<Object> sparks) {
  const auto animator = Get<Animator>();
  animator->SetBool("idle", true);
  co_await Seconds(5);
  animator->SetBool("idle", false);
  animator->SetBool(tool, true);
  co_await Seconds(1.25);
  sparks->SetActive(true);
  co_await Seconds(2);
  animator->SetBool(tool, false);
  sparks->SetActive(false);
}

void FloatingObject::Describe(Type<FloatingObject>& type) {
  type.Field("fHoverDistance", &FloatingObject::fHoverDistance);
  type.Field("fWaitTime", &FloatingObject::fWaitTime);
  type.Field("fSpeed", &FloatingObject::fSpeed);
}

Routine FloatingObject::Hover() {
  // Read once as the fixed upper end, so the strokes don't drift. From y = 2 with the default
  // distance it moves between 2 and 1.75.
  const Vec2 top = object.LocalPosition();
  for (bool sinking = true;; sinking = !sinking) {
    co_await Glide(object, sinking ? top - Vec2(0, fHoverDistance) : top, fSpeed);
    co_await Seconds(fWaitTime);
  }
}

void ScrapMetalGranny::Describe(Type<ScrapMetalGranny>& type) {
  type.Field("currentAnim", &ScrapMetalGranny::currentAnim);
  type.Method("PlaySound", &ScrapMetalGranny::PlaySound);
}

void ScrapMetalGranny::OnEnabled() {
  constexpr std::array kTriggers{"raingutter", "antenna", "fence"};
  // Indexed by the number of the SMGAnim value, so both lists must keep the same order; at()
  // throws for a value beyond them.
  Get<Animator>()->SetTrigger(kTriggers.at(static_cast<std::size_t>(currentAnim)));
}

void ScrapMetalGranny::PlaySound(Asset<AudioAsset> audioAsset) { Find<AudioManager>()->PlaySfxOn(audioAsset, *this); }

}  // namespace sorvane
