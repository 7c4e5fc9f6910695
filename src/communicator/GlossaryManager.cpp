/*
 * Keeps the glossary's cards in step with the terms that the savegame holds as unlocked.
 * InitializeGlossaryEntries builds the cards from the stored terms, while adding or removing a
 * term later changes card and savegame together. Names and texts are not stored: AddCard looks
 * them up in the content by category and id. OpenPanel shows one category's cards at a time and
 * hands the first of them to the list, so that "right" leads into the grid.
 */
#include "communicator/GlossaryManager.h"

#include "communicator/FlipClueButton.h"
#include "communicator/Wiring.h"
#include "engine/ui/Selectable.h"
#include "localization/LocalizedUiText.h"
#include "persistence/CellData.h"
#include "persistence/GameCell.h"

namespace sorvane {

void GlossaryPanel::Describe(Type<GlossaryPanel>& type) {
  type.Field("view", &GlossaryPanel::view);
  type.Field("glossaryButtonTemplate", &GlossaryPanel::glossaryButtonTemplate);
  type.Field("correspondingMiddleButton", &GlossaryPanel::correspondingMiddleButton);
}

void GlossaryPanel::AddGlossaryEntry(const std::string& id, const std::string& nameOfEntry,
                                     const std::string& entryText) {
  // A term unlocked before InitializeGlossaryEntries runs comes up there again, with its card
  // already in place.
  if (object.FindChild(id)) return;
  FlipClueButton::Create(glossaryButtonTemplate, object, id, nameOfEntry, entryText);
  RewireEntryNavigation();
}

void GlossaryPanel::RemoveGlossaryEntry(const std::string& id) {
  // At once, so that the grid has no gap and the term can come back in the same frame.
  if (const auto card = object.FindChild(id)) card->DestroyNow();
  // The cards behind the removed one have moved up by an index, so the links of the whole grid are
  // set anew.
  RewireEntryNavigation();
}

Ref<Selectable> GlossaryPanel::GetFirstChild() const { return ControlAt(object, 0); }

void GlossaryPanel::RewireEntryNavigation() {
  const auto card = [&](int i) { return ControlAt(object, i); };
  for (int i = 0; i < object.ChildCount(); ++i) {
    // Left and right follow reading order across the rows: the first card of a later row leads
    // left to the last card of the row above. Only card 0 leads back to the category's button.
    card(i)->navigation = {.mode = NavigationMode::Explicit,
                           .up = card(i - kCardsInARow),
                           .down = card(i + kCardsInARow),
                           .left = i == 0 ? correspondingMiddleButton : card(i - 1),
                           .right = card(i + 1)};
  }
}

void GlossaryManager::Describe(Type<GlossaryManager>& type) {
  type.Base<ListPage>();
  type.Field("panels", &GlossaryManager::panels);
  type.Field("titleText", &GlossaryManager::titleText);
  type.Method("OpenPanel", &GlossaryManager::OpenPanel);
}

void GlossaryManager::AddGlossaryEntry(const std::string& category, const std::string& id) {
  GcGlossary& stored = GameCell::Current()->Glossary;
  if (stored.IsTermUnlocked(category, id)) return;
  // The card comes first because looking up the term may throw; the savegame then does not list a
  // term that has no card.
  AddCard(category, id);
  stored.SetTermUnlocked(category, id, true);
}

void GlossaryManager::RemoveGlossaryEntry(const std::string& category, const std::string& id) {
  // The check matters because the map's [] would insert an empty panel for an unknown category.
  if (panels.contains(category)) panels[category]->RemoveGlossaryEntry(id);
  GameCell::Current()->Glossary.SetTermUnlocked(category, id, false);
}

void GlossaryManager::InitializeGlossaryEntries() {
  for (const auto& [category, panel] : panels) {
    for (const std::string& id : GameCell::Current()->Glossary.GetAllUnlockedTermIdsForCategory(category)) {
      AddCard(category, id);
    }
  }
}

void GlossaryManager::AddCard(const std::string& category, const std::string& id) {
  const XmlGlossaryTerm& term = CellData::GetGlossaryCategory(category).GetTerm(id);
  panels.at(category)->AddGlossaryEntry(id, term.name.lsref, term.text.lsref);
}

void GlossaryManager::OpenPanel(const std::string& category) {
  titleText->UpdateText(CellData::GetGlossaryCategory(category).name.lsref);
  CloseAllPanels();
  const GlossaryPanel& panel = *panels.at(category);
  panel.view->SetActive(true);
  // The category is also the name of its button, which ShowEntry looks up among this page's
  // children.
  ShowEntry(category, panel.GetFirstChild());
}

void GlossaryManager::ResetPage() {
  ListPage::ResetPage();
  CloseAllPanels();
  // The base class resets only the list and the reader; the selected card is remembered by a
  // separate manager.
  object.GetInParents<FlipClueButtonManager>()->DeselectCurrentlySelectedFlipClueButton();
}

void GlossaryManager::CloseAllPanels() {
  for (const auto& [category, panel] : panels) panel->view->SetActive(false);
}

}  // namespace sorvane
