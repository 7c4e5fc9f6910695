// A hint that stands in the world, with a hologram that acts it out. Walking into it dismisses it for good.
#pragma once

#include "Game.h"

namespace engine {
class Animator;
class Image;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace sorvane {

class WSPrompt : public Component {
 public:
  static void Describe(Type<WSPrompt>& type);

  /// Act on the prompt of that object name. A hidden prompt is gone, and naming it again does nothing.
  static void Show(std::string_view objectName);
  static void Hide(std::string_view objectName);

  void ShowPrompt();
  void HidePrompt();

  void OnTriggerEnter(Collider& other) override;

  /// What the hint teaches the player to use, if anything.
  const Ref<Object>& Target() const { return target; }

 private:
  void OnCreated() override;
  void OnLateUpdate() override;
  /// Keeps the hint, in every frame, where a player who stands anywhere beneath its figure reaches `target`: along the
  /// floor from where it was put, as little as that takes. Nothing moves while there is no player or no reach.
  void StandWithinReach();
  Routine Leave();
  /// While the player cannot act on it, while the key would use something else than the thing it is about, or while
  /// it would cover the description of a clue, it is out of sight at once.
  bool IsInTheWay() const;
  /// Whether the player is doing what the hint teaches, so that it has nothing left to say.
  bool IsLearnt() const;
  void SetOpacity(float alpha);
  void SetAnimated(bool animated);

  std::string animationTrigger;
  /// The key that the hint teaches, by its name in the prompts' words: "run" is learnt by running.
  std::string lesson;
  /// What the hint teaches the player to use, if anything.
  Ref<Object> target;
  Ref<Text> prompt, action;
  /// Behind the words.
  Ref<Image> plate;
  Ref<Animator> promptAnim, actionAnim, holoCharAnim;
  Ref<SpriteRenderer> holoCharSprite;
  bool wanted = false;
  bool leaving = false;
  /// Its time is up: it fades and goes.
  bool gone = false;
  bool animated = false;
  float alpha = 0;
};

}  // namespace sorvane
