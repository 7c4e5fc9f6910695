// The localization file of one locale, and the form in which every other content file refers to one of its strings.
#pragma once

#include "Game.h"

namespace sorvane {

enum class WritingDirection { ltr, rtl };

struct XmlLocalizedStringDefinition {
  std::string id;
  /// A note for translators.
  std::optional<std::string> comment;
  /// In the text language; absent for an empty element.
  std::optional<std::string> text;

  bool operator==(const XmlLocalizedStringDefinition& other) const { return id == other.id && text == other.text; }
  bool operator<(const XmlLocalizedStringDefinition& other) const { return id < other.id; }
  std::string ToString() const;
  static void Describe(Type<XmlLocalizedStringDefinition>& type);
};

struct XmlLocalization {
  std::string locale;
  /// Required.
  std::optional<WritingDirection> direction;
  std::string displayName;
  /// Chooses the font.
  std::string script;
  std::vector<XmlLocalizedStringDefinition> strings;

  bool operator==(const XmlLocalization& other) const {
    return locale == other.locale && direction == other.direction && strings == other.strings;
  }
  std::string ToString() const;
  static void Describe(Type<XmlLocalization>& type);
};

struct XmlLocalizedStringReference {
  /// The string id.
  std::string lsref;
  std::optional<std::string> lscomment;
  /// Shown by dialogues if no localization file has the id.
  std::optional<std::string> text;

  bool operator==(const XmlLocalizedStringReference& other) const { return lsref == other.lsref && text == other.text; }
  static void Describe(Type<XmlLocalizedStringReference>& type);
};

}  // namespace sorvane
