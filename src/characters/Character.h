// The model that every character shares: four parts on one object, two speeds and a posture. It decides nothing; a
// CharacterController drives it. The object's origin is one unit above the feet.
#pragma once

#include "Game.h"
#include "characters/Posture.h"

namespace sorvane {

class CharacterAnimation;
class CharacterIdle;
class CharacterMovement;
class CharacterOrientation;

/// The sorting order of someone standing at that height: who is lower is in front.
inline int SortingOrderAt(float y) { return -10 * static_cast<int>(RoundHalfEven(100 * y)); }

class Character : public Component {
 public:
  static constexpr float DefaultWalkingSpeed = 1.5f;
  static constexpr float DefaultRunningSpeed = 5;

  /// Raised by every SetPosture of every character, whether the posture differs or not.
  static inline Event<Character&> OnPostureChanged;

  static void Describe(Type<Character>& type);

  Posture GetPosture() const { return posture; }
  void SetPosture(Posture value);

  Ref<CharacterOrientation> Orientation;
  Ref<CharacterAnimation> Animation;
  Ref<CharacterMovement> Movement;
  Ref<CharacterIdle> Idle;
  float walkingSpeed = DefaultWalkingSpeed;
  float runningSpeed = DefaultRunningSpeed;

 private:
  Posture posture = Posture::Upright;
};

}  // namespace sorvane
