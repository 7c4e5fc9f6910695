// The communicator's clues: a list of places, each with a grid of cards, of which those not found yet are blank.
#pragma once

#include "Game.h"
#include "communicator/ListPage.h"

namespace sorvane {

/// One place's cards.
class ClueSpawner : public Component {
 public:
  static void Describe(Type<ClueSpawner>& type);

  void createClueButton(const std::string& clueID, const std::string& nameOfClue, const std::string& clueText,
                        bool found);
  /// A card that takes no part in the grid's navigation.
  Ref<Selectable> createAndReturnClueButton(const std::string& clueID, const std::string& nameOfClue,
                                            const std::string& clueText);
  void ActivateClueButton(const std::string& clueId);
  /// Empty if no card is found.
  Ref<Selectable> GetFirstActiveClueButton() const;
  void initializeClueNavigation();

  /// Where "left" from the first card leads.
  Ref<Selectable> locationButton;
  Ref<Object> locationPanelObject;

 private:
  Asset<Template> clueButtonTemplate;
  std::vector<Ref<Selectable>> clueButtons;
};

/// The parent of the places' panels.
class CluesLocationPanelSpawner : public Component {
 public:
  static void Describe(Type<CluesLocationPanelSpawner>& type);
  /// The panel begins hidden.
  Ref<ClueSpawner> CreateLocationPanel(const std::string& id, Selectable& locationButton);

 private:
  Asset<Template> cluesPanelTemplate;
};

/// An id that the content lacks throws, and changes nothing.
class CluesPanel : public ListPage {
 public:
  static void Describe(Type<CluesPanel>& type);

  void spawnLocationButtons();
  /// Does nothing for a clue that is found already.
  void addNewClue(const std::string& locationId, const std::string& clueId);
  void addNewLocation(const std::string& locationId);
  void openLocation(const std::string& locationId);
  void ResetPage() override;

 private:
  void Open(const std::string& id) override { openLocation(id); }
  void CreateLocationButton(const std::string& id);
  void CreateClueButtons(const std::string& locationId);
  void CloseAllOpenLocations();

  Ref<LocalizedUiText> nameOfLocationText;
  Ref<CluesLocationPanelSpawner> panelSpawner;
  std::map<std::string, Ref<ClueSpawner>> locationPanels;
};

}  // namespace sorvane
