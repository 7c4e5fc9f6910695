/*
 * Maps the file of cases to structs and finds a case's blanks and their answers by id. An answer
 * is reached in two steps, GetOption on the case and then GetAttribute on the result. Both throw
 * on an unknown id, naming the id and the owner that was searched.
 */
#include "communicator/XmlCases.h"

namespace sorvane {

void XmlCasesCaseStatusItem::Describe(Type<XmlCasesCaseStatusItem>& type) {
  // The scene's name is the text of the element itself, not a child element.
  type.Field("storySceneId", &XmlCasesCaseStatusItem::storySceneId).XmlText();
}

void XmlCasesCaseStatus::Describe(Type<XmlCasesCaseStatus>& type) {
  // Each state is optional, so one that the file leaves out stays distinct from one that is
  // present but blank.
  type.Field("ongoing", &XmlCasesCaseStatus::ongoing);
  type.Field("waiting", &XmlCasesCaseStatus::waiting);
  type.Field("closed", &XmlCasesCaseStatus::closed);
  type.Field("hidden", &XmlCasesCaseStatus::hidden);
}

void XmlCasesCaseOptionAttribute::Describe(Type<XmlCasesCaseOptionAttribute>& type) {
  // An answer is itself a localized string reference, with an id added to it.
  type.Base<XmlLocalizedStringReference>();
  type.Field("id", &XmlCasesCaseOptionAttribute::id).XmlAttribute();
}

// Returns a reference into the attributes vector, so it must not outlive the option or a change to
// that vector.
const XmlCasesCaseOptionAttribute& XmlCasesCaseOption::GetAttribute(std::string_view attributeId) const {
  const auto found = std::ranges::find(attributes, attributeId, &XmlCasesCaseOptionAttribute::id);
  if (found != attributes.end()) return *found;
  throw std::out_of_range(fmt::format("There is no attribute with the id '{}' for the option '{}'", attributeId, id));
}

void XmlCasesCaseOption::Describe(Type<XmlCasesCaseOption>& type) {
  type.Field("id", &XmlCasesCaseOption::id).XmlAttribute();
  type.Field("name", &XmlCasesCaseOption::name);
  // The key is singular because it names the repeated element; each occurrence becomes one entry
  // of the vector.
  type.Field("attribute", &XmlCasesCaseOption::attributes).XmlRepeated();
}

const XmlCasesCaseOption& XmlCasesCase::GetOption(std::string_view optionId) const {
  const auto found = std::ranges::find(options, optionId, &XmlCasesCaseOption::id);
  if (found != options.end()) return *found;
  throw std::out_of_range(fmt::format("There is no option with the id '{}' for the case '{}'", optionId, id));
}

void XmlCasesCase::Describe(Type<XmlCasesCase>& type) {
  type.Field("id", &XmlCasesCase::id).XmlAttribute();
  type.Field("defaultStatusByScene", &XmlCasesCase::defaultStatusByScene);
  type.Field("name", &XmlCasesCase::name);
  type.Field("casenumber", &XmlCasesCase::caseNumber);
  type.Field("cloze", &XmlCasesCase::cloze);
  type.Field("confirm", &XmlCasesCase::confirm);
  // XML names are case-sensitive, so the capital here and the small letters of "casenumber" must
  // match the file.
  type.Field("Option", &XmlCasesCase::options).XmlRepeated();
}

void XmlCases::Describe(Type<XmlCases>& type) {
  type.XmlRoot("Cases");
  type.Field("Case", &XmlCases::cases).XmlRepeated();
}

}  // namespace sorvane
