/*
 * Builds a list button and a hidden panel of cards for each visited location, and keeps the panels
 * in locationPanels by location id. The stored visits are turned into buttons at the start, and
 * locations and clues that turn up during play are added later; both ways meet in
 * CreateLocationButton. A panel gets a card for each clue of its location, blank until found.
 * Finding a clue stores it first, then uncovers the card, rewires the grid and queues a
 * notification on the icon.
 */
#include "communicator/CluesPanel.h"

#include "communicator/ButtonLogic.h"
#include "communicator/CellIcon.h"
#include "communicator/FlipClueButton.h"
#include "communicator/Wiring.h"
#include "engine/ui/Selectable.h"
#include "localization/LocalizedUiText.h"
#include "persistence/CellData.h"
#include "persistence/GameCell.h"

namespace sorvane {

void ClueSpawner::Describe(Type<ClueSpawner>& type) {
  type.Field("clueButtonTemplate", &ClueSpawner::clueButtonTemplate);
  type.Field("locationPanelObject", &ClueSpawner::locationPanelObject);
}

void ClueSpawner::createClueButton(const std::string& clueID, const std::string& nameOfClue,
                                   const std::string& clueText, bool found) {
  clueButtons.push_back(createAndReturnClueButton(clueID, nameOfClue, clueText));
  if (!found) clueButtons.back()->Get<FlipClueButton>()->SetButtonHidden();
  // Rewires the whole grid, since a new card can become the neighbour of cards made before it.
  initializeClueNavigation();
}

Ref<Selectable> ClueSpawner::createAndReturnClueButton(const std::string& clueID, const std::string& nameOfClue,
                                                       const std::string& clueText) {
  return FlipClueButton::Create(clueButtonTemplate, object, clueID, nameOfClue, clueText).Get<Selectable>();
}

void ClueSpawner::ActivateClueButton(const std::string& clueId) {
  // The card is found by its object's name, which FlipClueButton::Create set to the clue id. It
  // must be uncovered before the rewiring, which passes over cards that are not interactable.
  object.FindChild(clueId)->Get<FlipClueButton>()->UnHideButton();
  initializeClueNavigation();
}

Ref<Selectable> ClueSpawner::GetFirstActiveClueButton() const {
  const auto first = std::ranges::find_if(clueButtons, &Selectable::interactable);
  return first == clueButtons.end() ? nullptr : *first;
}

// Links the found cards by their index in clueButtons, which is the order of creation. If a row
// held 3 cards, up from card 7 would try card 4, then card 1, and lead nowhere if both were blank.
void ClueSpawner::initializeClueNavigation() {
  const int count = static_cast<int>(clueButtons.size());
  // Up and down pass over one blank card, but not two.
  const auto inColumn = [&](int from, int step) -> Ref<Selectable> {
    for (const int i : {from + step, from + 2 * step}) {
      if (i >= 0 && i < count && clueButtons[i]->interactable) return clueButtons[i];
    }
    return {};
  };
  Ref<Selectable> previous;
  for (int i = 0; i < count; ++i) {
    if (!clueButtons[i]->interactable) continue;
    clueButtons[i]->navigation = {.mode = NavigationMode::Explicit,
                                  .up = inColumn(i, -kCardsInARow),
                                  .down = inColumn(i, kCardsInARow),
                                  .left = previous ? previous : locationButton,
                                  .right = GetFirstActiveClueButton()};
    // Replaces the link to the first card that was set as a default, so only the last found card
    // keeps it. With cards 0, 2 and 3 found, right leads from 0 to 2, from 2 to 3 and from 3 back
    // to 0.
    if (previous) previous->navigation.right = clueButtons[i];
    previous = clueButtons[i];
  }
}

void CluesLocationPanelSpawner::Describe(Type<CluesLocationPanelSpawner>& type) {
  type.Field("cluesPanelTemplate", &CluesLocationPanelSpawner::cluesPanelTemplate);
}

Ref<ClueSpawner> CluesLocationPanelSpawner::CreateLocationPanel(const std::string& id, Selectable& locationButton) {
  const auto panel = Instantiate(cluesPanelTemplate, {.parent = &object});
  panel->SetName(id);
  panel->SetActive(false);
  // The panel has just been deactivated, so the search has to include inactive objects.
  auto spawner = panel->GetInChildren<ClueSpawner>(Search::IncludeInactive);
  // Needed before any card is created, because each new card rewires the grid and the first found
  // one takes this as its left neighbour.
  spawner->locationButton = locationButton;
  return spawner;
}

void CluesPanel::Describe(Type<CluesPanel>& type) {
  type.Base<ListPage>();
  type.Field("nameOfLocationText", &CluesPanel::nameOfLocationText);
  type.Field("panelSpawner", &CluesPanel::panelSpawner);
}

void CluesPanel::spawnLocationButtons() {
  for (const std::string& id : CellData::AllLocationsIds()) {
    if (GameCell::Current()->Clues.IsLocationVisited(id)) CreateLocationButton(id);
  }
}

void CluesPanel::addNewClue(const std::string& locationId, const std::string& clueId) {
  // Looked up before anything is stored, so an unknown id throws with the save data unchanged.
  const XmlCluesLocationClue& clue = CellData::GetLocation(locationId).GetClue(clueId);
  GcClues& stored = GameCell::Current()->Clues;
  if (stored.IsClueFound(locationId, clue.id)) return;
  stored.SetClueFound(locationId, clue.id, true);
  addNewLocation(locationId);
  // Uncovers the card of a location that was listed before. For a new location the card was just
  // created as found, since the clue is stored by then, and this only repeats it.
  locationPanels.at(locationId)->ActivateClueButton(clue.id);
  cellIcon->QueueAnimation("clues");
}

void CluesPanel::addNewLocation(const std::string& locationId) {
  // Comes before the visit is stored, so that an id the content lacks throws first.
  CreateLocationButton(locationId);
  GameCell::Current()->Clues.SetLocationVisited(locationId, true);
}

void CluesPanel::CreateLocationButton(const std::string& id) {
  // addNewClue comes through here for each new clue, so a location that has its button must not
  // get a second one.
  if (locationPanels.contains(id)) return;
  const XmlCluesLocation& location = CellData::GetLocation(id);
  ButtonLogic& button = AddButton(id);
  button.SetLines("", location.scenesInfoPlace, "");
  locationPanels[id] = panelSpawner->CreateLocationPanel(id, *button.Get<Selectable>());
  // Reaches the panel through locationPanels, so the entry above must exist.
  CreateClueButtons(id);
}

void CluesPanel::CreateClueButtons(const std::string& locationId) {
  for (const XmlCluesLocationClue& clue : CellData::GetLocation(locationId).clues) {
    const bool found = GameCell::Current()->Clues.IsClueFound(locationId, clue.id);
    locationPanels.at(locationId)->createClueButton(clue.id, clue.name.lsref, clue.text.lsref, found);
  }
}

void CluesPanel::openLocation(const std::string& locationId) {
  Log::Info("open location{}", locationId);
  // Throws for a location that has no panel, before the open one is closed.
  const ClueSpawner& panel = *locationPanels.at(locationId);
  CloseAllOpenLocations();
  panel.locationPanelObject->SetActive(true);
  nameOfLocationText->UpdateText(CellData::GetLocation(locationId).scenesInfoPlace);
  ShowEntry(locationId, panel.GetFirstActiveClueButton());
}

void CluesPanel::ResetPage() {
  ListPage::ResetPage();
  CloseAllOpenLocations();
  object.GetInParents<FlipClueButtonManager>()->DeselectCurrentlySelectedFlipClueButton();
}

void CluesPanel::CloseAllOpenLocations() {
  for (const auto& [id, panel] : locationPanels) panel->locationPanelObject->SetActive(false);
}

}  // namespace sorvane
