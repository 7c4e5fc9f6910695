/*
 * Decides in each frame which open panel owns the selection, and puts the selection back if it has
 * strayed. The settings pages and the error panel go first, as one list with its own memory in
 * PanelSelections. The other panels are tried one by one in a fixed order, and the first that is
 * shown ends the search. Their last selections are kept by name in lastSelected_, where
 * ResetLastSelected can clear them.
 */
#include "ui/FocusManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "ui/ErrorMessageUi.h"
#include "ui/ForegroundItem.h"
#include "ui/Pause.h"
#include "ui/ScreenSpaceTutorial.h"
#include "ui/SettingsMenu.h"

namespace sorvane {

void FocusManager::Describe(Type<FocusManager>& type) {
  type.Field("tutorialContainer", &FocusManager::tutorialContainer);
  type.Field("defaultTutorialSelection", &FocusManager::defaultTutorialSelection);
  type.Field("confirmSubmitPanel", &FocusManager::confirmSubmitPanel);
  type.Field("defaultSubmitSelection", &FocusManager::defaultSubmitSelection);
  type.Field("cell", &FocusManager::cell);
  type.Field("defaultCellSelection", &FocusManager::defaultCellSelection);
  type.Field("DialogOptions", &FocusManager::DialogOptions);
  type.Field("defaultDialogOptionSelection", &FocusManager::defaultDialogOptionSelection);
  type.Field("numberPad", &FocusManager::numberPad);
  type.Field("defaultNumberpadSelection", &FocusManager::defaultNumberpadSelection);
  type.Field("foregroundItemCanvas", &FocusManager::foregroundItemCanvas);
  type.Field("defaultForegroundItemSelection", &FocusManager::defaultForegroundItemSelection);
  type.Field("screenSpaceTutorialCanvas", &FocusManager::screenSpaceTutorialCanvas);
  type.Field("defaultScreenSpaceTutorialSelection", &FocusManager::defaultScreenSpaceTutorialSelection);
}

// Gathers the panels that live in other components. One that the scene lacks stays null, which
// IsShown takes as closed.
void FocusManager::OnCreated() {
  errorPanel = ErrorMessageUi::FindScreenBlocker();
  if (const auto pause = Find<Pause>()) {
    pausePanel = pause->pausePanel;
    defaultPauseSelection = pause->initiallySelectedButton;
  }
  // A canvas that is already assigned wins, and keeps its own default button with it. The tutorial
  // below is treated the same way.
  if (const auto item = Find<ForegroundItem>(Search::IncludeInactive); item && !foregroundItemCanvas) {
    foregroundItemCanvas = item->object;
    defaultForegroundItemSelection = item->firstSelected;
  }
  if (const auto tutorial = Find<ScreenSpaceTutorial>(Search::IncludeInactive);
      tutorial && !screenSpaceTutorialCanvas) {
    screenSpaceTutorialCanvas = tutorial->object;
    defaultScreenSpaceTutorialSelection = tutorial->MoveRightButton();
  }
  if (const auto settingsMenu = Find<SettingsMenu>(Search::IncludeInactive)) {
    // The order matters, as PanelSelections takes a later entry to lie on top of an earlier one.
    for (const auto* page :
         {"Main", "Game settings", "Video settings", "Audio settings", "Controls", "Discard Changes Check"}) {
      settingsPanels.push_back(settingsMenu->object.FindChild(page));
    }
  }
  // A failure notice opens over everything.
  settingsPanels.push_back(errorPanel);
}

void FocusManager::OnUpdate() {
  // Comes first because the error panel is in this list and has to win over the pause menu and all
  // else.
  if (settingsSelections_.Keep(settingsPanels)) return;
  // The order is the priority, since || stops at the first open panel. With pause and dialog both
  // open, pause gets the selection; the dialog's entry is left alone and serves again once pause
  // closes.
  if (Keep("pause", pausePanel, pauseScope, defaultPauseSelection) ||
      Keep("tutorial", tutorialContainer, tutorialScope, defaultTutorialSelection) ||
      Keep("submitcase", confirmSubmitPanel, submitCaseScope, defaultSubmitSelection) ||
      Keep("cell", cell, cellScope, defaultCellSelection) ||
      Keep("dialog", DialogOptions, dialogScope, defaultDialogOptionSelection) ||
      Keep("numberpad", numberPad, numberpadScope, defaultNumberpadSelection)) {
    return;
  }
  // Where both are open the tutorial lies on top, and must be able to keep a selection of its own.
  if (!Keep("screenspace-tutorial", screenSpaceTutorialCanvas, screenSpaceTutorialScrope,
            defaultScreenSpaceTutorialSelection)) {
    Keep("foreground", foregroundItemCanvas, foregroundScope, defaultForegroundItemSelection);
  }
}

// The map entry is made, empty, on first use and handed on by reference, so KeepSelectionWithin
// writes the new selection straight into it.
bool FocusManager::Keep(std::string_view name, const Ref<Object>& panel, std::string_view scope,
                        const Ref<Button>& fallback) {
  if (!IsShown(panel)) return false;
  KeepSelectionWithin(scope, lastSelected_[std::string(name)], fallback);
  return true;
}

// Without a name this clears just the current selection; the panel's remembered one then returns
// in the next update. With a name the memory goes too, so the panel starts on its default button
// again.
void FocusManager::ResetLastSelected(std::string_view name) {
  EventSystem::Current().Select(nullptr);
  if (name == "settings") settingsSelections_.Forget();
  if (const auto last = lastSelected_.find(name); last != lastSelected_.end()) last->second = nullptr;
}

// Knows the memory of the settings list alone. A panel from outside it has no entry there and gets
// its default button.
void FocusManager::ReselectButton(const FocusPanel& panel) {
  Reselect(panel.buttonScope, settingsSelections_.LastIn(panel.object), panel.defaultSelection);
}

}  // namespace sorvane
