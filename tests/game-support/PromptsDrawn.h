// What the prompts in the world say, of those that the picture shows.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/host/HeadlessHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game-support/WorldPictures.h"
#include "localization/LocalizedUiText.h"
#include "ui/PromptIcon.h"

namespace sorvane {

/// The picture's pixels in a part of the screen, which counts upwards from its bottom left corner.
inline std::vector<Pixel> PixelsOnScreen(const Texture& picture, const Rect& place) {
  std::vector<Pixel> pixels;
  for (int y = picture.Size().y - static_cast<int>(place.y + place.height);
       y < picture.Size().y - static_cast<int>(place.y); ++y) {
    for (int x = static_cast<int>(place.x); x < static_cast<int>(place.x + place.width); ++x) {
      if (x >= 0 && y >= 0 && x < picture.Size().x && y < picture.Size().y) pixels.push_back(picture.At(x, y));
    }
  }
  return pixels;
}

/// What the prompts in the world that the picture shows now say they are for, or, of a key alone, the key: each one
/// whose place in the picture changes when it is taken away.
inline std::vector<std::string> PromptsDrawn(HeadlessHost& host) {
  std::vector<std::string> drawn;
  for (const auto& words : FindAll<PromptWords>()) {
    const auto canvas = words->Get<Canvas>();
    if (!canvas || canvas->space != CanvasSpace::World || !canvas->IsActiveAndEnabled()) continue;
    const Rect place = VisibleScreenRectOf(words->object);
    const auto with = PixelsOnScreen(host.Picture(), place);
    words->object.SetActive(false);
    const auto without = PixelsOnScreen(host.Picture(), place);
    words->object.SetActive(true);
    if (Differing(with, without) == 0) continue;
    const Ref<Text> label = words->action ? words->action : words->key;
    const auto said = label ? label->Get<LocalizedUiText>() : nullptr;
    drawn.push_back(said ? said->StrRefId() : words->object.Path());
  }
  return drawn;
}

}  // namespace sorvane
