// A named character of the story: someone to stage, and to talk to through the DialogStarter on the same object.
#pragma once

#include "characters/CharacterController.h"
#include "world/IInteractableObject.h"

namespace sorvane {

class DialogStarter;
class PlayerController;
enum class Dialog;

class NpcController : public CharacterController, public IInteractableObject {
 public:
  static void Describe(Type<NpcController>& type);

  /// The dialogue that the next conversation runs, whoever starts it.
  void SetNextDialog(Dialog nextDialog);
  /// Starts that dialogue and returns at once.
  void LoadAndStartDialog();
  /// Runs that dialogue over the phone. The handle finishes when the call has ended.
  AwaitableRoutine StartPhoneCall(bool incomingCall);
  /// It also holds the settings of the next dialogue.
  Ref<DialogStarter> GetDialogStarter() const;

  /// Where the player stands to talk: in front of the face, at the player's own height.
  Vec2 GetTalkingPosition(const PlayerController& player) const;
  Ref<SpriteRenderer> SrNpcSprite() const { return Sprite(); }

  // Talking is the DialogStarter's business.
  bool PlayInteractAnimation() const override { return false; }
  void ActivateInteractable() override {}

  /// The key in the Cast, and the speaker's id in dialogues.
  std::string npcId;
  /// Of this speaker's lines.
  Color color;
  /// While false, the sprite's sorting order follows the character's height.
  bool lockRenderLayer = false;

 private:
  void OnUpdate() override;
};

}  // namespace sorvane
