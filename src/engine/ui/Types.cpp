// The components of this folder that content can name.
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/KeepOffWords.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace engine {

// Content can name a component of this folder only once it is added here, so a new one needs a
// line of its own. Selectable is added in its own right, besides being the base that TextField
// describes.
void RegisterUiTypes(TypeRegistry& types) {
  types.Add<Box>();
  types.Add<Button>();
  types.Add<Canvas>();
  types.Add<Face>();
  types.Add<CanvasGroup>();
  types.Add<Grid>();
  types.Add<Image>();
  types.Add<KeptClear>();
  types.Add<Mask>();
  types.Add<ScrollHandle>();
  types.Add<ScrollView>();
  types.Add<Scrollbar>();
  types.Add<Selectable>();
  types.Add<Slider>();
  types.Add<Stack>();
  types.Add<Text>();
  types.Add<TextField>();
}

}  // namespace engine
