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

std::string CaseStateText(CaseState state) { return "ui.cell.cases.state-" + ToLower(EnumName(state)); }

std::vector<std::string> GetSubmittedAttributes(std::string_view caseId) {
  std::vector<std::string> answers;
  for (const XmlCasesCaseOption& option : CellData::GetCase(caseId).options) {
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
  const std::vector<std::string> answers = GetSubmittedAttributes(nameOfCase);
  const CaseState state = StateOfCase(nameOfCase);
  for (const auto& selector : selectors) selector->stopEditing();
  openCase_ = nameOfCase;
  isClosed = state == CaseState::Closed;
  isWaitingForSubmission = state == CaseState::Waiting;
  SetButtonInteraction(!isClosed);

  caseNumber->UpdateText(content.caseNumber.lsref);
  caseTitle->UpdateText(content.name.lsref);
  caseStatus->UpdateText(CaseStateText(state));
  clozeText->UpdateText(content.cloze.lsref);

  for (std::size_t i = 0; i < selectors.size(); ++i) {
    const bool used = i < content.options.size();
    selectors[i]->object.SetActive(used);
    labels.at(i)->object.SetActive(used);
    if (!used) continue;
    labels[i]->UpdateText(content.options[i].name.lsref);
    std::vector<CaseAttribute> offered;
    for (const auto& attribute : content.options[i].attributes) offered.push_back({attribute.lsref, attribute.id});
    selectors[i]->Offer(std::move(offered), answers[i]);
  }
}

void CaseBannysMurderer::SetButtonInteraction(bool interactable) {
  for (const auto& selector : selectors) selector->Get<Selectable>()->interactable = interactable;
}

void CaseBannysMurderer::saveCurrentAttributesToXml() {
  const std::vector<XmlCasesCaseOption>& options = CellData::GetCase(openCase_).options;
  GcCases& stored = GameCell::Current()->Cases;
  // A case that is listed only by the content's rules has no entry yet, and a new entry would begin as hidden.
  stored.SetCaseState(openCase_, StateOfCase(openCase_));
  for (std::size_t i = 0; i < options.size(); ++i) {
    stored.SetCurrentAttributeId(openCase_, options[i].id, selectors.at(i)->getSelectedAttributeID());
  }
}

}  // namespace sorvane
