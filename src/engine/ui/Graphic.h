// The base of what is seen on a canvas.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Pen;

class Graphic : public Component {
 public:
  static void Describe(Type<Graphic>& type);

  Color color = kWhite;
  /// Replaces the colour's red, green and blue while the control it belongs to has the selection.
  std::optional<Color> focusColor;
  /// Whether pointers stop here. The object of a control takes them whatever this says.
  bool blocksPointer = false;

  /// Moves a factor on the colour's alpha, 1 at first, to the target. Goes on while the object is inactive.
  void CrossFadeAlpha(float target, float seconds, bool ignoreTimeScale = false);
  float CrossFadeFactor() const;

  /// The size that shows all of it, given a width to keep within (0 for any).
  virtual Vec2 PreferredSize(float width) const = 0;
  virtual void Draw(Pen& pen) const = 0;

 protected:
  Color ShownColor(const Pen& pen) const;

 private:
  struct Fade {
    float from = 1, to = 1;
    float start = 0, seconds = 0;
    bool unscaled = false;
  };
  Fade fade_;
};

}  // namespace engine
