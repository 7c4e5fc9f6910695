// Tiny components of the picture that belong to nothing larger.
#pragma once

#include "Game.h"
#include "engine/text/Font.h"

namespace sorvane {

/// Spins its object by a fixed angle a frame. Only the angle about the depth axis shows in a flat picture.
class rotation : public Component {
 public:
  static void Describe(Type<rotation>& type);

  void clickOn();
  void clickOff() { StopAllRoutines(); }

  float zRotation = 0;

 private:
  void OnEnabled() override { clickOn(); }
  void OnDisabled() override { clickOff(); }
  Routine rotate();
};

/// Draws its part of the interface over all the rest, as a cursor needs.
class CustomRenderQueue : public Component {
  void OnCreated() override;
};

/// Loads its fonts ahead of their first use. Glyphs are always drawn unsmoothed.
class FontFix : public Component {
 public:
  static void Describe(Type<FontFix>& type);

  std::vector<Asset<Font>> fonts;

 private:
  void OnCreated() override;
};

/// Marks the object that carries the close-up view.
class ShowItemIdentifier : public Component {};

// Markers that content may carry; they do nothing.
class FPSDisplay : public Component {};
class InspectorNote : public Component {};
class TurboMode : public Component {};
class OptimizeTextureSizes : public Component {};

}  // namespace sorvane
