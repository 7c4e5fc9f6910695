/*
 * Switches the communicator between the pages of its tabs and keeps the tabs' key and gamepad
 * links in step with what is open and unlocked. Opening runs through ShowPage, which closes the
 * pages, finds the tab by the name of its button's object and shows its page; sound and focus are
 * added around it by the callers. Which page is open is not stored: StepBack reads it from the
 * pages' active flags. Locking works through each button's interactable flag, from which both the
 * ring of links and the sprites are derived.
 */
#include "communicator/MenuPanel.h"

#include "communicator/CasesPanel.h"
#include "communicator/HomePanel.h"
#include "communicator/ListPage.h"
#include "communicator/MenuButtonLogic.h"
#include "communicator/Wiring.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "localization/LocalizedUiText.h"

namespace sorvane {

void MenuPanel::Tab::Describe(Type<Tab>& type) {
  type.Field("button", &Tab::button);
  type.Field("page", &Tab::page);
  type.Field("list", &Tab::list);
  // The key differs from the member's name, so renaming the member must leave the key as it is.
  type.Field("strRefTitle", &Tab::title);
}

void MenuPanel::Describe(Type<MenuPanel>& type) {
  type.Field("tabs", &MenuPanel::tabs);
  type.Field("messagesButton", &MenuPanel::messagesButton);
  type.Field("newsButton", &MenuPanel::newsButton);
  type.Field("logsButton", &MenuPanel::logsButton);
  type.Field("casesButton", &MenuPanel::casesButton);
  type.Field("cluesButton", &MenuPanel::cluesButton);
  type.Field("glossaryButton", &MenuPanel::glossaryButton);
  type.Field("menuManager", &MenuPanel::menuManager);
  type.Field("homePanel", &MenuPanel::homePanel);
  type.Field("casesPanelScript", &MenuPanel::casesPanelScript);
  type.Field("openPanelLocalizedText", &MenuPanel::openPanelLocalizedText);
  type.Field("audioSource", &MenuPanel::audioSource);
  type.Method("openMenuTab", &MenuPanel::openMenuTab);
}

void MenuPanel::openMenuTab(const std::string& menuButton) {
  audioSource->Play();
  ShowPage(menuButton);
}

void MenuPanel::EnterMenuTab(const std::string& menuButton) {
  openMenuTab(menuButton);
  const Tab* tab = TabOf(menuButton);
  // The home page has no list, so this method moves no focus there, nor for an unknown name.
  if (!tab || !tab->list) return;
  if (const auto entry = tab->list->EntryPoint()) entry->Select();
}

// Works from the current focus, so repeated calls walk back step by step: from the reader to the
// list's entry, from a direct child of the list object to the tab's button, and false once the
// focus is outside the open page.
bool MenuPanel::StepBack() {
  const auto open = std::ranges::find_if(tabs, [](const Tab& tab) { return tab.page->IsActiveSelf(); });
  const Ref<Object> selected = EventSystem::Current().Selected();
  // The end check has to come first, as the tests after it dereference the iterator.
  if (open == tabs.end() || !open->list || !selected || !selected->IsWithin(*open->page)) return false;
  const auto entry = open->list->EntryPoint();
  // Without an entry to return to, the focus skips the list and goes straight to the tab.
  if (selected->Parent() != &open->list->object && entry) {
    entry->Select();
  } else {
    open->button->Select();
  }
  return true;
}

// Points into the tabs vector, so the result holds only while that vector is unchanged; null for
// an unknown name.
const MenuPanel::Tab* MenuPanel::TabOf(std::string_view menuButton) const {
  const auto tab = std::ranges::find(tabs, menuButton, [](const Tab& each) { return each.button->object.Name(); });
  return tab == tabs.end() ? nullptr : &*tab;
}

void MenuPanel::ShowPage(const std::string& menuButton) {
  deactivateAllMenuPanels();
  const Tab* tab = TabOf(menuButton);
  // Closing came before the lookup, so an unknown name leaves no page open.
  if (!tab) return;
  menuManager->switchCurrentlySelectedItem(*tab->button->Get<MenuButtonLogic>());
  tab->page->SetActive(true);
  openPanelLocalizedText->UpdateText(tab->title);
  if (!tab->list) return homePanel->openHomePanel();
  if (const auto entryPoint = tab->list->EntryPoint()) UpdateButtonNavigation(entryPoint);
}

void MenuPanel::deactivateAllMenuPanels() {
  for (const Tab& tab : tabs) tab.page->SetActive(false);
  casesPanelScript->CloseConfirmPanel();
}

void MenuPanel::ResetPanelContent() {
  for (const Tab& tab : tabs) {
    if (tab.list) tab.list->ResetPage();
  }
  // With nothing focused, StepBack returns false until something is selected again.
  EventSystem::Current().Select({});
}

void MenuPanel::UpdateButtonNavigation(const Ref<Selectable>& listButton) {
  for (const Tab& tab : tabs) tab.button->navigation.right = listButton;
}

void MenuPanel::DisableMenuButton(const Ref<Button>& button) {
  button->interactable = false;
  RewireMenuButtons();
}

void MenuPanel::EnableMenuButton(const Ref<Button>& button) {
  button->interactable = true;
  RewireMenuButtons();
}

// Builds the ring from unlocked tabs alone: with the middle one of three locked, down from the
// first leads to the third. The "right" links stay, because WireRing sets only the mode, up and
// down.
void MenuPanel::RewireMenuButtons() {
  std::vector<Ref<Selectable>> unlocked;
  for (const Tab& tab : tabs) {
    if (tab.button->interactable) unlocked.emplace_back(tab.button);
  }
  WireRing(unlocked);
}

void MenuPanel::SetSprite() {
  for (const Tab& tab : tabs) {
    const auto look = tab.button->Get<MenuButtonLogic>();
    if (tab.button->interactable) {
      look->setNormalSprite();
    } else {
      look->SetDisabledSprite();
    }
  }
}

void MenuPanel::DisableCigarettes() { homePanel->hideCigarettes = true; }

void MenuPanel::EnableCigarettes() { homePanel->hideCigarettes = false; }

}  // namespace sorvane
