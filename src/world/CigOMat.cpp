/*
 * Tops up the current game's cigarettes by one packet when used, then goes into the same sold-out
 * state that it can also start in.
 */
#include "world/CigOMat.h"

#include "communicator/CellIcon.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "persistence/GameCell.h"

namespace sorvane {
namespace {

constexpr int kCigarettesInAPacket = 5;
constexpr int kMostCigarettes = 8;

}  // namespace

void CigOMat::OnCreated() {
  if (bStartEmpty) SellOut();
}

void CigOMat::ActivateInteractable() {
  if (const auto cellIcon = Find<CellIcon>()) cellIcon->QueueAnimation("cigarettes");
  int& cigarettes = GameCell::Current()->numberOfAvailableCigarettes;
  // The cap can swallow part of a packet: 2 become 7, but 5 become 8.
  cigarettes = std::min(cigarettes + kCigarettesInAPacket, kMostCigarettes);
  SellOut();
  Get<AudioSource>()->Play();
}

void CigOMat::SellOut() {
  SetUsable(false);
  Get<Animator>()->SetBool("activate", true);
}

}  // namespace sorvane
