// What a player sees of the dialogue box.
#pragma once

#include "dialogs/DialogCanvasContainer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace sorvane {

/// Whether the box stands on the screen, faded in at least in part.
inline bool BoxIsSeen(const DialogCanvasContainer& box) {
  return box.box->IsActive() && box.box->Get<CanvasGroup>()->alpha > 0;
}

/// Whether it holds neither a line, typed out at least in part, nor a portrait: where it is seen, it is seen empty.
inline bool BoxIsEmpty(const DialogCanvasContainer& box) {
  const bool lineShows = !box.text->text.empty() && box.text->visibleCharacters > 0;
  return !lineShows && !box.characterPortrait->object.IsActive();
}

}  // namespace sorvane
