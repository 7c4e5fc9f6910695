// Keeps the selection inside the topmost open panel of a game scene, so that keys and gamepads always have something
// to act on. A panel's controls are told by their tag.
#pragma once

#include "Game.h"
#include "ui/FocusPanel.h"

namespace sorvane {

class FocusManager : public Component {
 public:
  static constexpr std::string_view cellScope = "UI_Cell";
  static constexpr std::string_view pauseScope = "UI_Pause";
  static constexpr std::string_view foregroundScope = "UI_Foreground";
  static constexpr std::string_view numberpadScope = "UI_Numberpad";
  static constexpr std::string_view dialogScope = "UI_Dialog";
  static constexpr std::string_view tutorialScope = "UI_Tutorial";
  static constexpr std::string_view submitCaseScope = "UI_SubmitCase";
  static constexpr std::string_view screenSpaceTutorialScrope = "UI_Screenspace_Tutorial";

  static void Describe(Type<FocusManager>& type);

  /// Each panel with the button that it opens on. A scene may lack any of them.
  Ref<Object> tutorialContainer, confirmSubmitPanel, cell, DialogOptions, numberPad, foregroundItemCanvas,
      screenSpaceTutorialCanvas;
  Ref<Button> defaultTutorialSelection, defaultSubmitSelection, defaultCellSelection, defaultDialogOptionSelection,
      defaultNumberpadSelection, defaultForegroundItemSelection, defaultScreenSpaceTutorialSelection;

  /// Clears the selection and forgets where it last was in the named panel: "foreground", "dialog", "submitcase",
  /// "tutorial", "settings", "cell", "pause", "screenspace-tutorial" or "numberpad".
  void ResetLastSelected(std::string_view name = {});
  void SetUITutorialButton(Ref<Button> button) { defaultTutorialSelection = std::move(button); }
  void SetDefaultScreenSpaceTutorialButton(Ref<Button> button) {
    defaultScreenSpaceTutorialSelection = std::move(button);
  }
  void ReselectButton(const FocusPanel& panel);

 protected:
  void OnCreated() override;

 private:
  void OnUpdate() override;
  /// False if the panel is not open.
  bool Keep(std::string_view name, const Ref<Object>& panel, std::string_view scope, const Ref<Button>& fallback);

  Ref<Object> errorPanel, pausePanel;
  Ref<Button> defaultPauseSelection;
  /// The discard dialog, which opens over a page, comes after the pages, and the error panel last.
  std::vector<Ref<Object>> settingsPanels;
  PanelSelections settingsSelections_;
  /// By the panel's name.
  std::map<std::string, Ref<Object>, std::less<>> lastSelected_;
};

}  // namespace sorvane
