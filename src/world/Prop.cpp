/*
 * Tracks whether the player is within a prop's trigger and offers the prompt on entry. The prompt
 * sits on the player and is shared by all props, so the last one to write its icon or busy flag
 * wins.
 */
#include "world/Prop.h"

#include "audio/ManagedAudioSource.h"
#include "characters/PlayerController.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "ui/PromptIcon.h"

namespace sorvane {

Ref<PromptIcon> PlayerPrompt() {
  const auto player = Find<PlayerController>();
  return player ? player->Get<PromptIcon>() : nullptr;
}

void PlayOnOwnSource(const Component& owner, const Asset<AudioClip>& clip) {
  const auto source = owner.Get<AudioSource>();
  // With no clip assigned, the source keeps its old one and stays silent.
  if (!source || !clip) return;
  source->clip = clip;
  source->Play();
}

void WarnIfSourceIsUnmanaged(const Object& object) {
  if (object.Get<ManagedAudioSource>()) return;
  Log::Warning("GO with AudioSource does not have a ManagedAudioSource component: {}", object.Name());
}

void Prop::OnTriggerEnter(Collider& other) {
  if (!PlayerController::Of(other)) return;
  bInRange = true;
  OnPlayerEntered();
}

void Prop::OnTriggerExit(Collider& other) {
  if (PlayerController::Of(other)) bInRange = false;
}

void Prop::OnPlayerEntered() {
  SetPromptBusy(false);
  OfferPrompt();
}

Ref<PlayerController> Prop::Player() { return Find<PlayerController>(); }

void Prop::OfferPrompt(std::string icon) { PlayerPrompt()->ChangePromptIcon(std::move(icon)); }

bool Prop::IsCurrent() const {
  const auto player = Player();
  // Being in range is not enough: where the reaches of two props overlap, the player's controller
  // names the one that counts.
  return bInRange && player && player->CurrentInteractable().Get() == &object;
}

void Prop::OfferWhileCurrent(std::string_view icon) const {
  const auto prompt = PlayerPrompt();
  // Writes only when the icon differs, so it can be called every frame.
  if (IsCurrent() && prompt && prompt->PromptIconName() != icon) prompt->ChangePromptIcon(std::string(icon));
}

void Prop::SetPromptBusy(bool busy) {
  if (const auto prompt = PlayerPrompt()) prompt->BOnGoingInteraction = busy;
}

void Prop::SetUsable(bool usable) {
  // Works through the collider, so a prop without one is left unchanged.
  if (const auto reach = Get<Collider>()) reach->SetEnabled(usable);
}

}  // namespace sorvane
