// The dialogues and voice-overs of one .play file. docs/content.md describes the form.
#pragma once

#include "dialogs/Dialog.h"
#include "dialogs/XmlDialog.h"
#include "driver/Build.h"
#include "scenes/StorySceneId.h"

namespace content {

struct Dialogue {
  /// The name of its Dialog.
  std::string key;
  Location where;
  sorvane::Dialog id{};
  /// The story scenes that play it.
  std::vector<sorvane::StorySceneId> scenes;
  /// Node i has the id i + 1. Every text stands in its reference, beside a string id made for it.
  sorvane::XmlDialog xml;
  /// Where each node was written.
  std::vector<Location> places;
  /// Where each choice of each node was written, and so its condition; borrowed ones where their lender has them.
  std::vector<std::vector<Location>> choicePlaces;
};

struct Voiceover {
  /// Its name in the VoiceoverPack, and that of its subtitle clip.
  std::string key;
  Location where;
  /// Its subtitle scene.
  std::string scene;
  std::string text;
};

struct Screenplay {
  const Source* source = nullptr;
  sorvane::StorySceneId scene{};
  std::vector<Dialogue> dialogues;
  std::vector<Voiceover> voiceovers;
};

/// A dialogue with a mistake is reported and left out.
Screenplay ParseScreenplay(const Source& source, Output& output);

}  // namespace content
