/*
 * Looks up the shared scene objects in one pass and answers questions from what it found. The
 * getters read through mainCanvas and the input scope depends on player, so both reflect the last
 * UpdateBindings, while the engine scene's name is asked for anew on each call.
 */
#include "scenes/SceneBindings.h"

#include "audio/AtmoManager.h"
#include "cameras/CameraTargets.h"
#include "characters/ExtraTargets.h"
#include "characters/NpcTargets.h"
#include "characters/PlayerController.h"
#include "communicator/CellIcon.h"
#include "communicator/CellUIManager.h"
#include "effects/Parallaxers.h"
#include "engine/assets/Scenes.h"
#include "input/InputScopes.h"
#include "investigation/InvestigationController.h"
#include "scenes/LevelSectionManager.h"
#include "ui/FocusManager.h"
#include "ui/InstructionUIController.h"
#include "ui/MainCanvas.h"
#include "ui/Pause.h"

namespace sorvane {
namespace {

// Each type is deduced from the field passed in, so a new binding needs only its field and a place
// in the call below. A search that finds nothing overwrites the old reference.
template <class... T>
void Bind(Ref<T>&... bindings) {
  ((bindings = Find<T>()), ...);
}

}  // namespace

void SceneBindings::UpdateBindings() {
  Bind(sectionData, player, mainCanvas, pauseController, parallaxers, cameraTargets, npcTargets, extraTargets,
       promptsController, atmoManager, cellIcon, investigationController, cellUiManager, focusManager);
  TimeOfLastUpdate = Time::Now();
}

Ref<MessagesPanel> SceneBindings::GetMessagesPanel() const { return mainCanvas->messagesPanel; }
Ref<UITutorial> SceneBindings::GetUITutorial() const { return mainCanvas->uiTutorial; }
Ref<GlossaryManager> SceneBindings::GetGlossaryManager() const { return mainCanvas->glossaryManager; }

const std::string& SceneBindings::EngineSceneName() const { return Scenes::Current().ActiveName(); }

InputScope SceneBindings::SceneInputScope() const {
  return CurrentSceneIsGameScene() ? InputScope::Player : InputScope::UiOnly;
}

}  // namespace sorvane
