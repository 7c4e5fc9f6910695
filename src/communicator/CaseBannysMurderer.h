// The case sheet, for every case though named after the first: a text with gaps, and a selector for each gap.
#pragma once

#include "Game.h"

namespace sorvane {

class CaseSelectionButton;
class LocalizedUiText;

struct XmlCasesCase;

enum class CaseState;

/// The case's state in the current savegame and story scene.
CaseState StateOfCase(std::string_view caseId);
/// The string id that names a state.
std::string CaseStateText(CaseState state);
/// The stored answer to each of the case's options, in order. An untouched option has its first attribute.
std::vector<std::string> GetSubmittedAttributes(std::string_view caseId);

class CaseBannysMurderer : public Component {
 public:
  static void Describe(Type<CaseBannysMurderer>& type);

  /// Shows the case with its stored answers. A closed one cannot be edited.
  void OpenCase(const std::string& nameOfCase);
  /// Stores the answers shown for the open case.
  void saveCurrentAttributesToXml();
  void activateButtonInteraction() { SetButtonInteraction(true); }
  void deactivateButtonInteraction() { SetButtonInteraction(false); }

  bool isClosed = false;
  bool isWaitingForSubmission = false;

 private:
  void setTitlePanel(const XmlCasesCase& content);
  void activateLabelsAndSelectionButtons(const XmlCasesCase& content);
  void loadAttributesFromXML(const std::string& caseId);
  void SetButtonInteraction(bool interactable);

  Ref<LocalizedUiText> clozeText, caseNumber, caseStatus, caseTitle;
  /// Selector i and label i serve option i.
  std::vector<Ref<CaseSelectionButton>> selectors;
  std::vector<Ref<LocalizedUiText>> labels;
  std::string openCase_;
};

}  // namespace sorvane
