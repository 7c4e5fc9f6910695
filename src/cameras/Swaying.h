// Lets a resting camera drift between random points of a small circle, if the video settings allow it.
#pragma once

#include "Game.h"

namespace sorvane {

class CameraPivot;
class PlayerMovement;

/// Rests while the player moves.
class Swaying : public Component {
 public:
  enum class Phase { Reset, Out, In };

  static void Describe(Type<Swaying>& type);

  void ActivateSwaying();
  void CancelSwaying();
  bool IsSwaying() const { return swaying_; }
  void SetParameters(float newRadius, float newSwayDuration);
  void ResetParameters();
  void UpdateSwaySetting();
  Vec2 Target(Phase phase) const;

 protected:
  void OnCreated() override;
  void SwayUnless(bool moving, float speedOfReturn);

 private:
  void OnEnabled() override { ActivateSwaying(); }
  void OnDisabled() override { CancelSwaying(); }
  void OnUpdate() override;
  Routine Sway();

  float radius = 0.125f;
  float swayDuration = 4;
  float pause = 0;
  float interval = 0;
  float returnSpeed = 0.5f;

  float defaultRadius_ = 0;
  float defaultSwayDuration_ = 0;
  bool swaying_ = false;
  Ref<PlayerMovement> playerMovement_;
};

/// Rests while the pivot moves.
class CameraSwaying : public Swaying {
 private:
  void OnCreated() override;
  void OnUpdate() override;

  Ref<CameraPivot> pivot_;
};

}  // namespace sorvane
