/*
 * Maps the file of clues to structs: the root holds locations, and each location holds its own
 * clues. GetClue searches one location only, so the caller must know where a clue belongs.
 */
#include "communicator/XmlClues.h"

namespace sorvane {

void XmlCluesLocationClue::Describe(Type<XmlCluesLocationClue>& type) {
  type.Field("id", &XmlCluesLocationClue::id).XmlAttribute();
  type.Field("status", &XmlCluesLocationClue::status);
  type.Field("name", &XmlCluesLocationClue::name);
  type.Field("text", &XmlCluesLocationClue::text);
}

// The reference points into this location's vector and ends with it; an unknown id throws with
// both ids in the message.
const XmlCluesLocationClue& XmlCluesLocation::GetClue(std::string_view clueId) const {
  const auto found = std::ranges::find(clues, clueId, &XmlCluesLocationClue::id);
  if (found != clues.end()) return *found;
  throw std::out_of_range(fmt::format("There is no clue with the id '{}' for the location '{}'", clueId, id));
}

void XmlCluesLocation::Describe(Type<XmlCluesLocation>& type) {
  type.Field("id", &XmlCluesLocation::id).XmlAttribute();
  type.Field("scenesInfoPlace", &XmlCluesLocation::scenesInfoPlace);
  type.Field("status", &XmlCluesLocation::status);
  // Repeated elements lie directly under the location, without a wrapping element.
  type.Field("Clue", &XmlCluesLocation::clues).XmlRepeated();
}

void XmlClues::Describe(Type<XmlClues>& type) {
  type.XmlRoot("Clues");
  type.Field("Location", &XmlClues::locations).XmlRepeated();
}

}  // namespace sorvane
