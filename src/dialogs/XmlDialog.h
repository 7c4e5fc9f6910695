// A dialogue file: a title, presentation settings, and nodes that are one spoken line each.
#pragma once

#include "Game.h"
#include "localization/XmlLocalization.h"

namespace sorvane {

struct XmlDialogSettings {
  /// In the dialogue box; otherwise one line in a bubble over the speaker.
  bool screenSpace = false;
  /// Starts by itself when the player comes near.
  bool contactsPlayer = false;
  bool dontWalkToTalkingPosition = false;
  bool multipleSpeakers = false;
  bool autoImmobilizeOnStart = false;
  bool autoNormalizeAfterDialog = false;
  bool fixCamOnNpc = false;
  bool unfixCamFromNpc = false;
  /// Otherwise each run replaces the log of the last.
  bool createMultipleLogEntries = false;
  bool dontTurnTowardsPlayer = false;

  bool operator==(const XmlDialogSettings&) const = default;
  static void Describe(Type<XmlDialogSettings>& type);
};

/// Refers to the speaker's display name.
struct XmlDialogNodeSpeaker : XmlLocalizedStringReference {
  /// Chooses the portrait and the speech bubble.
  std::string id;

  static void Describe(Type<XmlDialogNodeSpeaker>& type);
};

/// Refers to the answer's text.
struct XmlDialogNodeChoice : XmlLocalizedStringReference {
  std::string id;
  std::string next;
  /// "true", "false", or names of bools separated by commas, each perhaps after a "!"; all must hold.
  std::optional<std::string> condition;

  /// False for a blank condition, and with a message for one that holds foreign characters.
  bool Validate(std::vector<std::string>& output) const;

  bool operator==(const XmlDialogNodeChoice&) const = default;
  static void Describe(Type<XmlDialogNodeChoice>& type);
};

struct XmlDialogNode {
  static constexpr std::string_view kFirstId = "1";
  /// The `next` of a last node.
  static constexpr std::string_view kEnd = "-1";
  /// The values of `hasRelevance` and `influencesSceneLogic`: when the node shows, or when the dialogue is over.
  static constexpr std::string_view kAtOnce = "1";
  static constexpr std::string_view kAfterDialog = "2";

  std::string id;
  /// The spoken line.
  XmlLocalizedStringReference inhalt;
  XmlLocalizedStringReference deutsch;
  /// Absent means "Normal"; empty keeps the portrait that is shown.
  std::optional<std::string> emotion;
  XmlDialogNodeSpeaker speaker;
  std::string next;
  /// When the story value `influences` is set to `outcome`.
  std::string hasRelevance;
  std::string influences;
  std::string outcome;
  /// When `sceneEventId` is dispatched.
  std::string influencesSceneLogic;
  std::string sceneEventId;
  /// If present, the director answers this gate and so picks among the choices in place of the player.
  std::optional<std::string> gated;
  std::vector<XmlDialogNodeChoice> choices;
  float xCoord = 0;
  float yCoord = 0;

  int NumberOfChoices() const { return static_cast<int>(choices.size()); }

  bool operator==(const XmlDialogNode&) const = default;
  static void Describe(Type<XmlDialogNode>& type);
};

struct XmlDialogNodes {
  std::vector<XmlDialogNode> list;

  bool operator==(const XmlDialogNodes&) const = default;
  static void Describe(Type<XmlDialogNodes>& type);
};

struct XmlDialog {
  std::string id;
  /// Of its log in the communicator.
  std::optional<XmlLocalizedStringReference> title;
  XmlDialogSettings settings;
  XmlDialogNodes nodes;

  /// The first node of that id, or null.
  const XmlDialogNode* FindNode(std::string_view nodeId) const;
  /// Throws std::out_of_range.
  const XmlDialogNode& GetNode(std::string_view nodeId) const;
  /// Validates every choice.
  bool Validate(std::vector<std::string>& output) const;

  bool operator==(const XmlDialog& other) const {
    return id == other.id && title == other.title && nodes == other.nodes;
  }
  static void Describe(Type<XmlDialog>& type);
};

}  // namespace sorvane
