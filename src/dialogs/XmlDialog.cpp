/*
 * Maps dialogue files to structs, finds nodes by id and checks the conditions of choices. The
 * Describe methods tie each member to its element or attribute name, nested from the dialogue down
 * to the choice. Validation runs the same way down and gathers messages in the caller's list. It
 * looks at characters only, not at whether the names in a condition exist.
 */
#include "dialogs/XmlDialog.h"

#include "engine/core/Strings.h"

namespace sorvane {

bool XmlDialogNodeChoice::Validate(std::vector<std::string>& output) const {
  // A choice without a condition has nothing to check; a blank one fails below without a message.
  if (!condition) return true;
  if (IsBlank(*condition)) return false;
  // Takes unsigned char because std::isalnum is undefined for negative values, which a plain char
  // may hold for letters beyond ASCII. "metCat,!hasGun" passes, while "metCat&hasGun" fails at the
  // "&".
  const auto isAllowed = [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == ',' || c == '!' || c == ' ';
  };
  if (std::ranges::all_of(*condition, isAllowed)) return true;
  output.push_back(fmt::format("Invalid characters in condition of dialog choice with id '{}': {}", id, *condition));
  return false;
}

// Searches from the front, so the first of two equal ids wins. The pointer leads into the list and
// holds only as long as the list is not changed.
const XmlDialogNode* XmlDialog::FindNode(std::string_view nodeId) const {
  const auto found = std::ranges::find(nodes.list, nodeId, &XmlDialogNode::id);
  return found == nodes.list.end() ? nullptr : &*found;
}

const XmlDialogNode& XmlDialog::GetNode(std::string_view nodeId) const {
  if (const XmlDialogNode* node = FindNode(nodeId)) return *node;
  throw std::out_of_range(fmt::format("There is no dialog node with the id: {}", nodeId));
}

bool XmlDialog::Validate(std::vector<std::string>& output) const {
  bool valid = true;
  for (const XmlDialogNode& node : nodes.list) {
    // The "&=" does not short-circuit, so later choices are still checked after a failure and one
    // run reports all bad characters.
    for (const XmlDialogNodeChoice& choice : node.choices) valid &= choice.Validate(output);
  }
  return valid;
}

// The names in the file are lower case and do not always follow the members: "dontwalktotarget"
// fills dontWalkToTalkingPosition, and "allowmultiplelogs" fills createMultipleLogEntries.
void XmlDialogSettings::Describe(Type<XmlDialogSettings>& type) {
  type.Field("screenspace", &XmlDialogSettings::screenSpace);
  type.Field("contactsplayer", &XmlDialogSettings::contactsPlayer);
  type.Field("dontwalktotarget", &XmlDialogSettings::dontWalkToTalkingPosition);
  type.Field("multiplespeakers", &XmlDialogSettings::multipleSpeakers);
  type.Field("autoimmobilize", &XmlDialogSettings::autoImmobilizeOnStart);
  type.Field("autonormalize", &XmlDialogSettings::autoNormalizeAfterDialog);
  type.Field("fixcamonnpc", &XmlDialogSettings::fixCamOnNpc);
  type.Field("unfixcamfromnpc", &XmlDialogSettings::unfixCamFromNpc);
  type.Field("allowmultiplelogs", &XmlDialogSettings::createMultipleLogEntries);
  type.Field("dontturntowardsplayer", &XmlDialogSettings::dontTurnTowardsPlayer);
}

void XmlDialogNodeSpeaker::Describe(Type<XmlDialogNodeSpeaker>& type) {
  type.Base<XmlLocalizedStringReference>();
  type.Field("id", &XmlDialogNodeSpeaker::id).XmlAttribute();
}

void XmlDialogNodeChoice::Describe(Type<XmlDialogNodeChoice>& type) {
  type.Base<XmlLocalizedStringReference>();
  type.Field("id", &XmlDialogNodeChoice::id).XmlAttribute();
  type.Field("next", &XmlDialogNodeChoice::next).XmlAttribute();
  type.Field("condition", &XmlDialogNodeChoice::condition).XmlAttribute();
}

void XmlDialogNode::Describe(Type<XmlDialogNode>& type) {
  // The file calls it "name", but it is the id that FindNode compares.
  type.Field("name", &XmlDialogNode::id).XmlAttribute();
  type.Field("inhalt", &XmlDialogNode::inhalt);
  type.Field("deutsch", &XmlDialogNode::deutsch);
  type.Field("emotion", &XmlDialogNode::emotion);
  type.Field("speaker", &XmlDialogNode::speaker);
  type.Field("next", &XmlDialogNode::next);
  type.Field("hasRelevance", &XmlDialogNode::hasRelevance);
  type.Field("influences", &XmlDialogNode::influences);
  type.Field("outcome", &XmlDialogNode::outcome);
  type.Field("influencesSceneLogic", &XmlDialogNode::influencesSceneLogic);
  type.Field("sceneEventId", &XmlDialogNode::sceneEventId);
  type.Field("gated", &XmlDialogNode::gated);
  // The answers are "choice" items inside one "choices" element.
  type.Field("choices", &XmlDialogNode::choices).XmlItems("choice");
  type.Field("x-Coord", &XmlDialogNode::xCoord);
  type.Field("y-Coord", &XmlDialogNode::yCoord);
}

void XmlDialogNodes::Describe(Type<XmlDialogNodes>& type) {
  type.Field("DialogOption", &XmlDialogNodes::list).XmlRepeated();
}

void XmlDialog::Describe(Type<XmlDialog>& type) {
  type.XmlRoot("Dialog");
  type.Field("id", &XmlDialog::id).XmlAttribute();
  type.Field("title", &XmlDialog::title);
  type.Field("settings", &XmlDialog::settings);
  type.Field("DialogOptions", &XmlDialog::nodes);
}

}  // namespace sorvane
