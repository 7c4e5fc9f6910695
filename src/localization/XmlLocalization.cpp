/*
 * Ties the localization structs to their XML form and to a one-line text form. The Describe
 * functions bind each field to an attribute, to the element's text or to a repeated element, and
 * the ToString functions join a locale with all its strings. The names given to Field are the
 * names in the XML, so they must match the content files.
 */
#include "localization/XmlLocalization.h"

namespace sorvane {

std::string XmlLocalizedStringDefinition::ToString() const {
  // A missing comment or text prints as empty, so the output does not tell an absent value from an
  // empty one.
  return fmt::format("id: {}, comment: {}, text: {}", id, comment.value_or(""), text.value_or(""));
}

void XmlLocalizedStringDefinition::Describe(Type<XmlLocalizedStringDefinition>& type) {
  type.Field("id", &XmlLocalizedStringDefinition::id).XmlAttribute();
  type.Field("comment", &XmlLocalizedStringDefinition::comment).XmlAttribute();
  type.Field("text", &XmlLocalizedStringDefinition::text).XmlText();
}

std::string XmlLocalization::ToString() const {
  std::vector<std::string> entries;
  for (const XmlLocalizedStringDefinition& entry : strings) entries.push_back(entry.ToString());
  // A locale without a direction prints an empty value here instead of failing.
  return fmt::format("locale: {}, writingDirection: {}, displayName: {}, script: {}, strings ({}): {}", locale,
                     direction ? EnumName(*direction) : "", displayName, script, strings.size(),
                     fmt::join(entries, "; "));
}

void XmlLocalization::Describe(Type<XmlLocalization>& type) {
  type.XmlRoot("localization");
  type.Field("locale", &XmlLocalization::locale).XmlAttribute();
  type.Field("direction", &XmlLocalization::direction).XmlAttribute();
  type.Field("displayName", &XmlLocalization::displayName).XmlAttribute();
  type.Field("script", &XmlLocalization::script).XmlAttribute();
  type.Field("string", &XmlLocalization::strings).XmlRepeated();
}

void XmlLocalizedStringReference::Describe(Type<XmlLocalizedStringReference>& type) {
  type.Field("lsref", &XmlLocalizedStringReference::lsref).XmlAttribute();
  type.Field("lscomment", &XmlLocalizedStringReference::lscomment).XmlAttribute();
  type.Field("text", &XmlLocalizedStringReference::text).XmlText();
}

}  // namespace sorvane
