// Holding confirm for a second, with the progress shown in an image, closes a tutorial.
#pragma once

#include "Game.h"

namespace engine {
class Image;
}  // namespace engine

namespace sorvane {

class HoldToDismiss {
 public:
  /// `dismiss` runs on the owner, a frame after the hold is complete.
  void Begin(Component& owner, Ref<Image> fill, std::function<void()> dismiss);
  void End();
  bool IsListening() const { return listener.has_value(); }

 private:
  std::optional<Tracked> listener;
  Ref<Image> fillImage;
  RoutineHandle pending;
};

}  // namespace sorvane
