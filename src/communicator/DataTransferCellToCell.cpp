/*
 * Moves two child objects to the given points, starts the sparks and the sound, and switches the
 * whole object off four seconds later.
 */
#include "communicator/DataTransferCellToCell.h"

#include "engine/audio/AudioSource.h"
#include "engine/graphics/ParticleSystem.h"

namespace sorvane {
namespace {

constexpr float kTransferSeconds = 4;

}  // namespace

void DataTransferCellToCell::TransferData(Vec2 particleStart, Vec2 particleGoal) {
  Object& goParticleStart = object.Child(0);
  Object& goParticleGoal = object.Child(1);
  goParticleStart.SetPosition(particleStart);
  goParticleGoal.SetPosition(particleGoal);
  goParticleStart.SetActive(true);
  goParticleStart.Get<ParticleSystem>()->Play();
  goParticleGoal.SetActive(true);
  Get<AudioSource>()->Play();
  StartRoutine(DeactivateAfterTransfer());
}

Routine DataTransferCellToCell::DeactivateAfterTransfer() {
  co_await Seconds(kTransferSeconds);
  // Only the parent is switched off; the active flags set on the two children in TransferData are
  // left as they are.
  object.SetActive(false);
}

}  // namespace sorvane
