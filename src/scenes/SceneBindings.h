// The objects of the loaded engine scene that story steps and managers need again and again. Each is the first active
// one of its type, or empty; the scene handler refreshes them after every load.
#pragma once

#include "utility/Singletons.h"

namespace sorvane {

class AtmoManager;
class CameraTargets;
class CellIcon;
class CellUIManager;
class ExtraTargets;
class FocusManager;
class GlossaryManager;
class InstructionUIController;
class InvestigationController;
class MainCanvas;
class MessagesPanel;
class NpcTargets;
class Parallaxers;
class Pause;
class PlayerController;
class SectionData;
class UITutorial;
enum class InputScope;

class SceneBindings : public SceneSingleton<SceneBindings> {
 public:
  void UpdateBindings();

  /// These three belong to the main canvas, and throw without one.
  Ref<MessagesPanel> GetMessagesPanel() const;
  Ref<UITutorial> GetUITutorial() const;
  Ref<GlossaryManager> GetGlossaryManager() const;

  const std::string& EngineSceneName() const;
  bool CurrentSceneIsGameScene() const { return bool(player); }
  InputScope SceneInputScope() const;

  Ref<SectionData> sectionData;
  Ref<PlayerController> player;
  Ref<MainCanvas> mainCanvas;
  Ref<Pause> pauseController;
  Ref<Parallaxers> parallaxers;
  Ref<CameraTargets> cameraTargets;
  Ref<NpcTargets> npcTargets;
  Ref<ExtraTargets> extraTargets;
  Ref<InstructionUIController> promptsController;
  Ref<AtmoManager> atmoManager;
  Ref<CellIcon> cellIcon;
  Ref<InvestigationController> investigationController;
  Ref<CellUIManager> cellUiManager;
  Ref<FocusManager> focusManager;
  float TimeOfLastUpdate = 0;

 private:
  void OnInstanceCreated() override { UpdateBindings(); }
};

}  // namespace sorvane
