// Lets the camera rise and sink by a hair while the player stands still.
#pragma once

#include "Game.h"

namespace sorvane {

class PlayerMovement;

class Breathing : public Component {
 public:
  enum class Phase { Reset, Up, Down };

  static void Describe(Type<Breathing>& type);

  void ActivateBreathing() { StartRoutine(Breathe()); }
  void CancelBreathing();
  float TargetY(Phase phase) const { return phase == Phase::Up ? delta : 0; }

 private:
  void OnEnabled() override { ActivateBreathing(); }
  void OnDisabled() override { CancelBreathing(); }
  void OnUpdate() override;
  Routine Breathe();
  void SetHeight(float height) { object.SetLocalPosition({object.LocalPosition().x, height}); }

  float delta = 0.0625f;
  float phaseDuration = 2;
  float pause = 1;
  float interval = 1.5f;

  bool breathing_ = false;
  Ref<PlayerMovement> playerMovement_;
};

}  // namespace sorvane
