// The glossary file: terms in categories.
#pragma once

#include "Game.h"
#include "localization/XmlLocalization.h"

namespace sorvane {

struct XmlGlossaryTerm {
  std::string id;
  std::string status;
  XmlLocalizedStringReference name;
  XmlLocalizedStringReference text;

  // Defaulted, so a new member takes part in the comparison without further work.
  bool operator==(const XmlGlossaryTerm&) const = default;
  static void Describe(Type<XmlGlossaryTerm>& type);
};

// Owns its terms by value, so copying a category copies them too.
struct XmlGlossaryCategory {
  std::string id;
  std::string status;
  XmlLocalizedStringReference name;
  std::vector<XmlGlossaryTerm> terms;

  /// The first of that id; throws std::out_of_range.
  const XmlGlossaryTerm& GetTerm(std::string_view termId) const;

  // Compares the terms in order: the same terms in another sequence make the categories unequal.
  bool operator==(const XmlGlossaryCategory&) const = default;
  static void Describe(Type<XmlGlossaryCategory>& type);
};

// The root of the file; term ids are searched per category, not from here.
struct XmlGlossary {
  std::vector<XmlGlossaryCategory> categories;

  bool operator==(const XmlGlossary&) const = default;
  static void Describe(Type<XmlGlossary>& type);
};

}  // namespace sorvane
