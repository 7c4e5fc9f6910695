// An arrow in the world that points the way. The player's passing shows it or, once it is shown, hides it.
#pragma once

#include "Game.h"

namespace sorvane {

class ObjectiveArrow : public Component {
 public:
  enum class ArrowType { sideways, diagonal, upwards, downwards };

  static void Describe(Type<ObjectiveArrow>& type);

  void ShowArrow();
  void OnTriggerEnter(Collider& other) override;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  /// The arrow is drawn only while the player may go where it points.
  void FollowPlayerControl();

  ArrowType arrowType = ArrowType::sideways;
  bool bVisible = false;
};

}  // namespace sorvane
