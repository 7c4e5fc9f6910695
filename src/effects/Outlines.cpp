/*
 * Works out one rim colour from two independent flags and writes it to the sprite. The setters
 * change a flag or the state colour and then call Show, which alone decides what is seen. While
 * highlighted, the rim is refreshed every frame to follow the sprite.
 */
#include "effects/Outlines.h"

#include "characters/NpcController.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "investigation/Investigatable.h"
#include "utility/Utils.h"
#include "world/InteractableTrigger.h"

namespace sorvane {
namespace {

/// By HighlightOutlineColor.
constexpr std::array kHighlightColors{Color{0, 0.3f, 0, 0.3f}, Color{0, 0.85f, 1, 0.75f}, Color{0.5f, 0.5f, 0, 0.75f},
                                      Color{0.9f, 0.25f, 0.09f, 0.75f}, Color{0.3f, 0.08f, 0, 0.3f}};
constexpr Color missingHighlightColor{1, 0, 1, 1};

}  // namespace

void Outlines::OnCreated() { srOriginal = Get<SpriteRenderer>(); }

void Outlines::SetHighlightOutlineColor(HighlightOutlineColor color) {
  // The enumerator is the index into the table, so both must keep the same order and length; at()
  // throws for a value beyond it.
  outlineColor = kHighlightColors.at(static_cast<std::size_t>(color));
  Show();
}

void Outlines::ToggleInteractableInvestigatableOutlines(bool activate) {
  if (activate == bInteractableOutlinesActive) return;
  if (!object.GetInParents<InteractableTrigger>() && !Get<Investigatable>()) {
    return Log::Error(
        "Trying to toggle Interactable/Investigatable outlines without Interactable or Investigatable component on {}",
        object.Name());
  }
  bInteractableOutlinesActive = activate;
  Show();
}

void Outlines::ToggleHighlightModeOutlines(bool activate) {
  if (activate == bHighlightOutlinesActive) return;
  // A refused highlight leaves the flag false, so a later request is checked afresh.
  bHighlightOutlinesActive = activate && OutlinesPossible();
  if (Get<Investigatable>()) Log::Info("bHighlightOutlinesActive: {}", Utils::BoolText(bHighlightOutlinesActive));
  // Show dereferences the colour while highlighting, so one must be set before it is called.
  if (bHighlightOutlinesActive && !outlineColor) {
    outlineColor = missingHighlightColor;
    Log::Error("Outlines of {} don't have a color assigned!", object.Name());
  }
  Show();
}

bool Outlines::OutlinesPossible() const {
  if (!srOriginal || !srOriginal->IsEnabled()) return false;
  const auto collider = Get<Collider>();
  const bool usable = Get<Investigatable>() || Get<NpcController>() || object.GetInParents<InteractableTrigger>();
  // Something usable needs an enabled collider as well as a visible sprite; for anything else the
  // sprite is enough.
  return !usable || (collider && collider->IsEnabled());
}

void Outlines::OnUpdate() {
  if (!bHighlightOutlinesActive) return;
  // Once the sprite is hidden the highlight is dropped, and showing it again does not bring the
  // highlight back by itself.
  bHighlightOutlinesActive = srOriginal->IsEnabled();
  Show();
}

void Outlines::Show() {
  if (!srOriginal) return;
  if (bInteractableOutlinesActive) {
    srOriginal->outline = kWhite;
  } else {
    // The rim fades with its sprite: a colour with alpha 0.75 on a sprite at 0.5 gives 0.375.
    srOriginal->outline = bHighlightOutlinesActive ? *outlineColor * kWhite.WithAlpha(srOriginal->color.a) : kClear;
  }
}

}  // namespace sorvane
