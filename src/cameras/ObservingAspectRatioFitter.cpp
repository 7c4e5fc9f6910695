/*
 * Picks the leading side of the box when the resolution changes, and derives the other side from
 * it after each frame's updates. Until the first such event, the initial mode applies.
 */
#include "cameras/ObservingAspectRatioFitter.h"

#include "engine/ui/Box.h"
#include "engine/ui/Layout.h"
#include "persistence/SettingsManager.h"

namespace sorvane {
namespace {

// The float literal matters: 16 / 9 in integers would be 1.
constexpr float kAspectRatio = 16.f / 9;

}  // namespace

void ObservingAspectRatioFitter::OnCreated() {
  SettingsManager::OnResolutionChanged.Subscribe(this, &ObservingAspectRatioFitter::OnResolutionChanged);
}

void ObservingAspectRatioFitter::OnResolutionChanged(bool, int, float aspectRatio) {
  mode = aspectRatio >= kAspectRatio ? Mode::HeightControlsWidth : Mode::WidthControlsHeight;
}

void ObservingAspectRatioFitter::OnLateUpdate() {
  const auto box = Get<Box>();
  const bool byWidth = mode == Mode::WidthControlsHeight;
  box->anchor = byWidth ? Anchor::Row : Anchor::Column;
  const Vec2 size = SizeOf(object);
  // The leading side is set to 0 and only the other is computed: a measured width of 1600 gives a
  // height of 900.
  box->size = byWidth ? Vec2(0, size.x / kAspectRatio) : Vec2(size.y * kAspectRatio, 0);
}

}  // namespace sorvane
