// The file of clues, grouped by where they are found.
#pragma once

#include "Game.h"
#include "localization/XmlLocalization.h"

namespace sorvane {

struct XmlCluesLocationClue {
  std::string id;
  std::string status;
  XmlLocalizedStringReference name;
  XmlLocalizedStringReference text;

  bool operator==(const XmlCluesLocationClue&) const = default;
  static void Describe(Type<XmlCluesLocationClue>& type);
};

struct XmlCluesLocation {
  std::string id;
  /// The string id of the place's name.
  std::string scenesInfoPlace;
  std::string status;
  std::vector<XmlCluesLocationClue> clues;

  /// The first of that id; throws std::out_of_range.
  const XmlCluesLocationClue& GetClue(std::string_view clueId) const;

  bool operator==(const XmlCluesLocation&) const = default;
  static void Describe(Type<XmlCluesLocation>& type);
};

struct XmlClues {
  std::vector<XmlCluesLocation> locations;

  bool operator==(const XmlClues&) const = default;
  static void Describe(Type<XmlClues>& type);
};

}  // namespace sorvane
