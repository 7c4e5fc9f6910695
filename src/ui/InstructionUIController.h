// One-time control hints in one shared panel. Each closes when the player does what it teaches.
#pragma once

#include "Game.h"

namespace sorvane {

class InstructionUIController : public Component {
 public:
  static void Describe(Type<InstructionUIController>& type);

  void showUniquePrompt(const std::string& promptName);
  /// For some hints, the object that showed them is removed when they are done.
  void showUniquePrompt(const std::string& promptName, Ref<Object> goPromptTrigger);
  void hideUniquePrompt(const std::string& promptName);

  bool IsOpen(const std::string& promptName) const { return openHints.contains(promptName); }

  /// What the player can do that closes a hint.
  enum class Deed { None, Interact, Say, Sprint, Sideways, Up, Down, ToggleCell, ToggleInvestigation };

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override { listening.reset(); }
  void OnUpdate() override;
  void OnInput(Deed deed);
  void Complete(const std::string& promptName);
  void FadePanel(float alpha, float seconds);

  Ref<Object> goTemplate;
  /// With the trigger that each removes.
  std::map<std::string, Ref<Object>> openHints;
  bool sprintButtonHeld = false;
  /// Owns the subscriptions to the buttons.
  std::optional<Tracked> listening;
};

}  // namespace sorvane
