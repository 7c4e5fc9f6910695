/*
 * Moves the object's local height between 0 and delta in an endless routine, and cancels that
 * routine while the player moves. OnUpdate restarts it once the player stands still, with
 * breathing_ keeping it from starting a second one.
 */
#include "cameras/Breathing.h"

#include "characters/PlayerParts.h"
#include "utility/Interpolation.h"

namespace sorvane {
namespace {

constexpr float kReturnSpeed = 1;

}  // namespace

void Breathing::Describe(Type<Breathing>& type) {
  type.Field("delta", &Breathing::delta);
  type.Field("phaseDuration", &Breathing::phaseDuration);
  type.Field("pause", &Breathing::pause);
  type.Field("interval", &Breathing::interval);
  type.Method("ActivateBreathing", &Breathing::ActivateBreathing);
  type.Method("CancelBreathing", &Breathing::CancelBreathing);
}

void Breathing::CancelBreathing() {
  StopAllRoutines();
  breathing_ = false;
}

void Breathing::OnUpdate() {
  // Looked up again each frame until a player exists; without one the breathing simply goes on.
  if (!playerMovement_) playerMovement_ = Find<PlayerMovement>();
  if (playerMovement_ && playerMovement_->IsMoving()) {
    // Cancelled first, so that the routine and the return to 0 do not both set the height.
    CancelBreathing();
    SetHeight(MoveTowards(object.LocalPosition().y, TargetY(Phase::Reset), kReturnSpeed * Time::Delta()));
  } else if (!breathing_) {
    ActivateBreathing();
  }
}

Routine Breathing::Breathe() {
  breathing_ = true;
  Interpolation1 breath;
  breath.Setup(TargetY(Phase::Up), InterpolationMode::SmootherStep, InterpolationConstraint::Duration, phaseDuration,
               interval);
  breath.Setup(TargetY(Phase::Down), InterpolationMode::SquareRoot, InterpolationConstraint::Duration, phaseDuration,
               pause);
  while (IsEnabled()) {
    const auto startFrame = Time::Frame();
    co_await breath.Apply(object.LocalPosition().y, [this](float height) { SetHeight(height); });
    // With all durations at zero a breath could end in the frame it began, and the loop would
    // never give control back.
    if (Time::Frame() == startFrame) co_await NextFrame();
  }
}

}  // namespace sorvane
