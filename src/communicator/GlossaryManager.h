// The communicator's glossary: three categories, each a grid of cards for the terms that the story has unlocked.
#pragma once

#include "Game.h"
#include "communicator/ListPage.h"

namespace sorvane {

/// One category's cards, which are its children.
class GlossaryPanel : public Component {
 public:
  static void Describe(Type<GlossaryPanel>& type);

  /// Does nothing if the term has a card.
  void AddGlossaryEntry(const std::string& id, const std::string& nameOfEntry, const std::string& entryText);
  void RemoveGlossaryEntry(const std::string& id);
  /// Empty if there is no card.
  Ref<Selectable> GetFirstChild() const;

  /// The scroll view that is shown and hidden.
  Ref<Object> view;

 private:
  void RewireEntryNavigation();

  Asset<Template> glossaryButtonTemplate;
  /// The category's button.
  Ref<Selectable> correspondingMiddleButton;
};

/// The categories are "solar-system", "factions" and "people"; their buttons are written in content.
class GlossaryManager : public ListPage {
 public:
  static void Describe(Type<GlossaryManager>& type);

  /// Throws, and changes nothing, for a term that the content lacks.
  void AddGlossaryEntry(const std::string& category, const std::string& id);
  void RemoveGlossaryEntry(const std::string& category, const std::string& id);
  void InitializeGlossaryEntries();
  void OpenPanel(const std::string& category);
  void ResetPage() override;

 private:
  void Open(const std::string& id) override { OpenPanel(id); }
  void AddCard(const std::string& category, const std::string& id);
  void CloseAllPanels();

  /// By category.
  std::map<std::string, Ref<GlossaryPanel>> panels;
  Ref<LocalizedUiText> titleText;
};

}  // namespace sorvane
