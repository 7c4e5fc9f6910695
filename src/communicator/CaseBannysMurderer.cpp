/*
 * Fills one reusable sheet from two sources: the content gives a case's texts, options and
 * attributes, the current savegame its state and answers. OpenCase runs its steps in a fixed
 * order, since the later ones rely on what the earlier ones have set. Edits live in the selectors
 * until saveCurrentAttributesToXml writes them back under openCase_. The free functions need no
 * open sheet, which lets CaseEvaluation and CasesPanel use them too.
 */
#include "communicator/CaseBannysMurderer.h"

#include "communicator/CaseSelectionButton.h"
#include "engine/core/Strings.h"
#include "engine/ui/Selectable.h"
#include "localization/LocalizedUiText.h"
#include "persistence/CellData.h"
#include "persistence/GameCell.h"
#include "persistence/GameMetadata.h"

namespace sorvane {

CaseState StateOfCase(std::string_view caseId) {
  return GameCell::Current()->Cases.GetCaseState(caseId, GameMetadata::Current()->lastStoryScene);
}

// Built from the enumerator's name, so CaseState::Waiting gives "ui.cell.cases.state-waiting".
// Renaming an enumerator changes the id that is looked up.
std::string CaseStateText(CaseState state) { return "ui.cell.cases.state-" + ToLower(EnumName(state)); }

std::vector<std::string> GetSubmittedAttributes(std::string_view caseId) {
  std::vector<std::string> answers;
  for (const XmlCasesCaseOption& option : CellData::GetCase(caseId).options) {
    // at(0) throws std::out_of_range for an option without attributes, even if an answer is stored
    // for it.
    answers.push_back(GameCell::Current()->Cases.GetCurrentAttributeId(caseId, option.id, option.attributes.at(0).id));
  }
  return answers;
}

void CaseBannysMurderer::Describe(Type<CaseBannysMurderer>& type) {
  type.Field("clozeText", &CaseBannysMurderer::clozeText);
  type.Field("caseNumber", &CaseBannysMurderer::caseNumber);
  type.Field("caseStatus", &CaseBannysMurderer::caseStatus);
  type.Field("caseTitle", &CaseBannysMurderer::caseTitle);
  type.Field("selectors", &CaseBannysMurderer::selectors);
  type.Field("labels", &CaseBannysMurderer::labels);
}

void CaseBannysMurderer::OpenCase(const std::string& nameOfCase) {
  const XmlCasesCase& content = CellData::GetCase(nameOfCase);
  // A sheet that was hidden in the middle of an edit still owes its answers to its own case.
  for (const auto& selector : selectors) selector->stopEditing();
  // Changes only after the selectors have stopped, because stopEditing saves under the id held
  // here. Set earlier, it would file the old sheet's answers under the new case.
  openCase_ = nameOfCase;
  setTitlePanel(content);
  activateLabelsAndSelectionButtons(content);
  // Searches the attributes that the step before has filled in, and sets isClosed for the step
  // after.
  loadAttributesFromXML(nameOfCase);
  SetButtonInteraction(!isClosed);
}

void CaseBannysMurderer::setTitlePanel(const XmlCasesCase& content) {
  caseNumber->UpdateText(content.caseNumber.lsref);
  caseTitle->UpdateText(content.name.lsref);
  caseStatus->UpdateText(CaseStateText(StateOfCase(content.id)));
  clozeText->UpdateText(content.cloze.lsref);
}

void CaseBannysMurderer::activateLabelsAndSelectionButtons(const XmlCasesCase& content) {
  for (std::size_t i = 0; i < selectors.size(); ++i) {
    // With five selectors and a case of three options, 0 to 2 are filled and shown, while 3 and 4
    // are hidden and keep their old attributes.
    const bool used = i < content.options.size();
    selectors[i]->object.SetActive(used);
    labels.at(i)->object.SetActive(used);
    if (!used) continue;
    labels[i]->UpdateText(content.options[i].name.lsref);
    std::vector<CaseAttribute>& offered = selectors[i]->attributes;
    offered.clear();
    for (const auto& attribute : content.options[i].attributes) offered.push_back({attribute.lsref, attribute.id});
  }
}

void CaseBannysMurderer::loadAttributesFromXML(const std::string& caseId) {
  const std::vector<std::string> answers = GetSubmittedAttributes(caseId);
  // Throws if the case has more options than the sheet has selectors.
  for (std::size_t i = 0; i < answers.size(); ++i) selectors.at(i)->setIteratorToAttribute(answers[i]);
  isClosed = StateOfCase(caseId) == CaseState::Closed;
  isWaitingForSubmission = StateOfCase(caseId) == CaseState::Waiting;
}

void CaseBannysMurderer::SetButtonInteraction(bool interactable) {
  for (const auto& selector : selectors) selector->Get<Selectable>()->interactable = interactable;
}

void CaseBannysMurderer::saveCurrentAttributesToXml() {
  const std::vector<XmlCasesCaseOption>& options = CellData::GetCase(openCase_).options;
  GcCases& stored = GameCell::Current()->Cases;
  // A case that is listed only by the content's rules has no entry yet, and a new entry would begin as hidden.
  stored.SetCaseState(openCase_, StateOfCase(openCase_));
  // Writes every option, not just the edited one, so a first attribute that was merely shown
  // becomes a stored answer too.
  for (std::size_t i = 0; i < options.size(); ++i) {
    stored.SetCurrentAttributeId(openCase_, options[i].id, selectors.at(i)->getSelectedAttributeID());
  }
}

}  // namespace sorvane
