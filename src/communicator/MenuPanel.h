// The communicator's column of tabs, and the switching between their pages.
#pragma once

#include "Game.h"

namespace engine {
class AudioSource;
class Button;
class Selectable;
}  // namespace engine

namespace sorvane {

class CasesPanel;
class HomePanel;
class ListPage;
class LocalizedUiText;
class MenuSelectionManager;

class MenuPanel : public Component {
 public:
  struct Tab {
    static void Describe(Type<Tab>& type);

    Ref<Button> button;
    Ref<Object> page;
    /// The home page has none.
    Ref<ListPage> list;
    /// A string id.
    std::string title;
  };

  static void Describe(Type<MenuPanel>& type);

  /// By the name of the tab's object.
  void openMenuTab(const std::string& menuButton);
  /// What confirming a tab does: opens its page, and takes the focus into the page's list if that has entries.
  void EnterMenuTab(const std::string& menuButton);
  /// Takes the focus a column back: from what the page has open to its entry in the list, and from the list to the
  /// page's tab. False where there is none to go back to.
  bool StepBack();
  void openHomeMenuWithoutSound(const std::string& menuButton) { ShowPage(menuButton); }
  void deactivateAllMenuPanels();
  /// Closes whatever is open on the pages.
  void ResetPanelContent();
  /// Makes "right" from every tab lead there.
  void UpdateButtonNavigation(const Ref<Selectable>& listButton);

  /// The story locks and unlocks tabs; their look follows when the communicator next opens.
  void DisableMenuButton(const Ref<Button>& button);
  void EnableMenuButton(const Ref<Button>& button);
  void SetSprite();
  void DisableCigarettes();
  void EnableCigarettes();

  Ref<Button> messagesButton, newsButton, logsButton, casesButton, cluesButton, glossaryButton;

 private:
  void OnEnabled() override { RewireMenuButtons(); }
  void ShowPage(const std::string& menuButton);
  const Tab* TabOf(std::string_view menuButton) const;
  void RewireMenuButtons();

  /// From top to bottom.
  std::vector<Tab> tabs;
  Ref<MenuSelectionManager> menuManager;
  Ref<HomePanel> homePanel;
  Ref<CasesPanel> casesPanelScript;
  Ref<LocalizedUiText> openPanelLocalizedText;
  Ref<AudioSource> audioSource;
};

}  // namespace sorvane
