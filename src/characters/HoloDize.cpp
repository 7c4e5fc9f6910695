/*
 * Triggers a demonstration animation by name and fades the sprite out once the player releases the
 * matching key.
 */
#include "characters/HoloDize.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Input.h"

namespace sorvane {
namespace {

constexpr std::string_view kDemonstrations[] = {"walk", "run", "walkupstairs", "walkdownstairs", "smoke", "interact"};
/// Alpha a second.
constexpr float kFadeSpeed = 4;

}  // namespace

void HoloDize::SetHoloDizeAnimation(std::string_view newAnimation) {
  // An unknown name is only logged; it still reaches the Animator below.
  if (std::ranges::count(kDemonstrations, newAnimation) == 0) Log::Info("No Holo Dize animation of this name found!");
  bShowingWalk |= newAnimation == "walk";
  bShowingWalkDownStairs |= newAnimation == "walkdownstairs";
  Get<Animator>()->SetTrigger(newAnimation);
}

void HoloDize::OnUpdate() {
  const auto& keys = Input::Current().Keys();
  // The exchange clears the flag as it reads it, so one demonstration starts one fade, however
  // often the key is released.
  if ((keys.WentUp(Key::A) || keys.WentUp(Key::D)) && std::exchange(bShowingWalk, false)) StartRoutine(FadeOut());
  if (keys.WentUp(Key::S) && std::exchange(bShowingWalkDownStairs, false)) StartRoutine(FadeOut());
}

Routine HoloDize::FadeOut() {
  for (const auto sprite = Get<SpriteRenderer>(); sprite->color.a > 0; co_await NextFrame()) {
    // At 4 a second, full alpha is gone after a quarter of a second. MoveTowards does not
    // overshoot, so the loop ends at exactly 0.
    sprite->color.a = MoveTowards(sprite->color.a, 0.f, kFadeSpeed * Time::Delta());
  }
}

}  // namespace sorvane
