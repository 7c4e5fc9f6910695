// The faces of the dialogue box: one sprite "portraits/ID.EMOTION" for each emotion that a speaker has.
#pragma once

#include "Game.h"
#include "engine/graphics/Sprite.h"
#include "scenes/StorySceneId.h"

namespace sorvane {

class CharacterPortraits : public Component {
 public:
  static constexpr std::string_view kNormal = "Normal";

  static void Describe(Type<CharacterPortraits>& type);

  /// Every face, with the emotions that it has besides Normal. The content check holds the pictures to it.
  static const std::map<std::string_view, std::vector<std::string_view>>& Faces();

  /// The names of a speaker's portraits in that scene, by emotion. None for an unknown speaker.
  static std::map<std::string_view, std::string> SpritesOf(std::string_view characterId, StorySceneId scene);

  /// An unknown speaker gets PortraitNotFound; so does an unknown emotion, which is logged.
  Asset<Sprite> GetPortrait(std::string_view characterId, std::string_view characterEmotion) const;

  Asset<Sprite> PortraitNotFound;
};

}  // namespace sorvane
