// What doors, seats and machines have in common: a trigger in which the player is offered a prompt.
#pragma once

#include "Game.h"
#include "world/IInteractableObject.h"

namespace engine {
struct AudioClip;
}

namespace sorvane {

class PlayerController;
class PromptIcon;

/// The icon above the head of the scene's player.
Ref<PromptIcon> PlayerPrompt();
/// Plays the clip on the object's own audio source, if there are both.
void PlayOnOwnSource(const Component& owner, const Asset<AudioClip>& clip);
void WarnIfSourceIsUnmanaged(const Object& object);

class Prop : public Component, public IInteractableObject {
 public:
  void OnTriggerEnter(Collider& other) final;
  void OnTriggerExit(Collider& other) final;

  /// Switches the object's collider, and with it the prompt and the button.
  void SetUsable(bool usable);

 protected:
  /// Frees the prompt and offers the ordinary one.
  virtual void OnPlayerEntered();

  static Ref<PlayerController> Player();
  static void OfferPrompt(std::string icon = "PromptIcon E");
  /// Whether the player is in range and this is the thing that a press would use.
  bool IsCurrent() const;
  /// For a thing whose use changes with its state: the icon follows the state while this thing is the one in reach.
  void OfferWhileCurrent(std::string_view icon) const;
  /// A busy prompt is hidden.
  static void SetPromptBusy(bool busy);

  bool bInRange = false;
};

}  // namespace sorvane
