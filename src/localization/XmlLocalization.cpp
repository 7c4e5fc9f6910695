#include "localization/XmlLocalization.h"

namespace sorvane {

void XmlLocalizedStringDefinition::Describe(Type<XmlLocalizedStringDefinition>& type) {
  type.Field("id", &XmlLocalizedStringDefinition::id).XmlAttribute();
  type.Field("comment", &XmlLocalizedStringDefinition::comment).XmlAttribute();
  type.Field("text", &XmlLocalizedStringDefinition::text).XmlText();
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
