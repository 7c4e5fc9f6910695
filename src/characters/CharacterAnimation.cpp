/*
 * Plays and counts a character's idle variations, whose animator bools share one prefix followed
 * by a number.
 */
#include "characters/CharacterAnimation.h"

#include "engine/animation/Animator.h"

namespace sorvane {
namespace {

constexpr std::string_view kIdleVariationPrefix = "idlevar";

}  // namespace

void CharacterAnimation::Describe(Type<CharacterAnimation>& type) {
  type.Base<SpriteAnimationBase>();
  type.Method("OpenCell", &CharacterAnimation::OpenCell);
  type.Method("CloseCell", &CharacterAnimation::CloseCell);
  type.Method("Hide", &CharacterAnimation::Hide);
  type.Method("IdleVariation1", &CharacterAnimation::IdleVariation1);
}

AwaitableRoutine CharacterAnimation::IdleVariation(int i) {
  return PlayOnce(fmt::format("{}{}", kIdleVariationPrefix, i));
}

// Goes by the prefix alone, so the numbers must have no gaps: with idlevar1 and idlevar3 it gives
// 2, yet IdleVariation(2) asks for idlevar2.
int CharacterAnimation::TotalNumberOfIdleVariations() const {
  const auto isVariation = [](const std::string& name) { return name.starts_with(kIdleVariationPrefix); };
  return static_cast<int>(std::ranges::count_if(animator->Parameters(), isVariation));
}

}  // namespace sorvane
