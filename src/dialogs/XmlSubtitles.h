// The subtitle file: which string goes with which voice-over clip.
#pragma once

#include "Game.h"
#include "localization/XmlLocalization.h"

namespace sorvane {

// The inherited reference names the localized string, which SubtitleReader reads as lsref; the
// name is only the key by which GetClip finds it within a scene.
struct XmlSubtitlesClip : XmlLocalizedStringReference {
  std::string name;

  bool operator==(const XmlSubtitlesClip&) const = default;
  static void Describe(Type<XmlSubtitlesClip>& type);
};

// Stands for the "Clips" element around the repeated "Clip" entries, so that the structs nest as
// the file does.
struct XmlSubtitlesClips {
  std::vector<XmlSubtitlesClip> list;

  bool operator==(const XmlSubtitlesClips&) const = default;
  static void Describe(Type<XmlSubtitlesClips>& type);
};

struct XmlSubtitlesScene {
  std::string name;
  XmlSubtitlesClips clips;

  bool operator==(const XmlSubtitlesScene&) const = default;
  static void Describe(Type<XmlSubtitlesScene>& type);
};

// Wraps the "Scene" entries likewise. The list keeps its order, which decides between scenes of
// equal name.
struct XmlSubtitlesScenes {
  std::vector<XmlSubtitlesScene> list;

  bool operator==(const XmlSubtitlesScenes&) const = default;
  static void Describe(Type<XmlSubtitlesScenes>& type);
};

struct XmlSubtitles {
  XmlSubtitlesScenes scenes;

  /// The first of those names; throws std::out_of_range.
  const XmlSubtitlesClip& GetClip(std::string_view sceneId, std::string_view clipId) const;

  bool operator==(const XmlSubtitles&) const = default;
  static void Describe(Type<XmlSubtitles>& type);
};

}  // namespace sorvane
