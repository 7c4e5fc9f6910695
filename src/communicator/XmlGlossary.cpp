/*
 * Maps the glossary file to structs, with terms nested in categories, and finds a term by id
 * within one category.
 */
#include "communicator/XmlGlossary.h"

namespace sorvane {

void XmlGlossaryTerm::Describe(Type<XmlGlossaryTerm>& type) {
  type.Field("id", &XmlGlossaryTerm::id).XmlAttribute();
  type.Field("status", &XmlGlossaryTerm::status);
  type.Field("name", &XmlGlossaryTerm::name);
  type.Field("text", &XmlGlossaryTerm::text);
}

// Does not look into other categories; an unknown id throws, so there is no empty result to test
// for. The reference is valid while the terms vector is unchanged.
const XmlGlossaryTerm& XmlGlossaryCategory::GetTerm(std::string_view termId) const {
  const auto found = std::ranges::find(terms, termId, &XmlGlossaryTerm::id);
  if (found != terms.end()) return *found;
  throw std::out_of_range(fmt::format("There is no term with the id '{}' in the category '{}'", termId, id));
}

void XmlGlossaryCategory::Describe(Type<XmlGlossaryCategory>& type) {
  type.Field("id", &XmlGlossaryCategory::id).XmlAttribute();
  type.Field("status", &XmlGlossaryCategory::status);
  type.Field("name", &XmlGlossaryCategory::name);
  type.Field("term", &XmlGlossaryCategory::terms).XmlRepeated();
}

void XmlGlossary::Describe(Type<XmlGlossary>& type) {
  // Unlike the roots of cases and clues, this name starts with a small letter.
  type.XmlRoot("glossary");
  type.Field("category", &XmlGlossary::categories).XmlRepeated();
}

}  // namespace sorvane
