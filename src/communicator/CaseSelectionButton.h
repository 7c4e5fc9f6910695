// One gap of the case sheet. Confirming it starts editing, in which left and right step through its answers.
#pragma once

#include "Game.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Listeners.h"

namespace engine {
class AudioSource;
class Selectable;
}  // namespace engine

namespace sorvane {

class CaseBannysMurderer;
class LocalizedUiText;

struct CaseAttribute {
  /// A string id.
  std::string attributeText;
  std::string attributeID;
};

/// An arrow at one end of a selector. A tap on it steps the answer without the need to start editing first; keys and
/// buttons step it only while it is edited, and the arrows show only where they do.
class CasesNavigatorButtons : public Component, public PressListener {
 public:
  static void Describe(Type<CasesNavigatorButtons>& type);

  void SetHighlighted();
  void StopHighlighted();
  void OnPointerClick(const PointerEvent& pointer) override;

 private:
  Asset<Sprite> normalSprite, highlightedSprite;
  bool pointsLeft = false;
};

/// Links the shown selectors and the submit button from top to bottom, and back to the list on the left.
class CasesSelectorNavigation : public Component {
 public:
  static void Describe(Type<CasesSelectorNavigation>& type);

  void UpdateButtonNavigation();
  /// While a selector is edited, left must change its answer rather than leave it.
  static void SetEditNavigation(Selectable& buttonEdited);
  Ref<Selectable> GetFirstSelectorInList() const { return selectorList.at(0); }

  /// The open case's list button.
  Ref<Selectable> currentlySelectedObject;

 private:
  std::vector<Ref<Selectable>> selectorList;
  Ref<Selectable> submitButton;
};

class CaseSelectionButton : public Component, public SelectionListener {
 public:
  static void Describe(Type<CaseSelectionButton>& type);

  /// Shows that answer. Throws std::out_of_range unless one of the attributes has the id.
  void setIteratorToAttribute(const std::string& attributeId);
  const std::string& getSelectedAttributeID() const { return attributes.at(iterator).attributeID; }

  bool IsEditing() const { return editing_; }
  /// Starts or ends editing. Every end stores the whole sheet.
  void EditAttribute();
  void stopEditing();
  /// Takes the focus and starts editing.
  void selectThis();
  /// To the previous answer and the next, wrapping; only while editing.
  void moveLeft();
  void moveRight();

  void OnSelect() override;
  void OnDeselect() override { stopEditing(); }

  std::vector<CaseAttribute> attributes;

 private:
  void OnUpdate() override;
  void ShowArrowsWhereTheyWork();
  void StepTo(std::size_t index);
  void setSelectedAttribute();

  Ref<LocalizedUiText> selectedAttribute;
  Ref<CasesSelectorNavigation> casesSelectorNavigation;
  Ref<CaseBannysMurderer> caseBannysMurderer;
  Ref<CasesNavigatorButtons> goLeft, goRight;
  Ref<AudioSource> selectAudio, toggleAudio;

  std::size_t iterator = 0;
  bool editing_ = false;
  /// One push of the stick makes one step.
  bool navigationInputProcessed = false;
};

}  // namespace sorvane
