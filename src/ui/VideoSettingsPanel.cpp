/*
 * Fills the rows of the video page from the game settings, writes the player's choices back, and
 * hands the window's share of them to SettingsManager on confirmation. UpdateView and Store are
 * mirror images, and both ask WindowIsFixed, so that rows which merely show a given window never
 * reach the settings. A change of the fullscreen row locks or frees the resolution row and rewires
 * navigation around it.
 */
#include "ui/VideoSettingsPanel.h"

#include "cameras/AspectRatioEnforcer.h"
#include "engine/graphics/Screen.h"
#include "engine/host/Platform.h"
#include "engine/ui/Button.h"
#include "localization/LocalizedUiText.h"
#include "ui/MainMenuButtonLogic.h"

namespace sorvane {
namespace {

/// Started in a window of a size of its own, the game neither fills the screen nor sizes the window by the settings.
bool WindowIsFixed() { return Platform::Current().window.sizeIsFixed; }

}  // namespace

void VideoSettingsPanel::Describe(Type<VideoSettingsPanel>& type) {
  type.Base<SettingsPage>();
  type.Field("btnResolution", &VideoSettingsPanel::btnResolution);
  type.Field("btnFullscreen", &VideoSettingsPanel::btnFullscreen);
  type.Field("btnSway", &VideoSettingsPanel::btnSway);
  type.Field("btnParticle", &VideoSettingsPanel::btnParticle);
  type.Field("btnReflections", &VideoSettingsPanel::btnReflections);
  type.Field("btnRestore", &VideoSettingsPanel::btnRestore);
}

void VideoSettingsPanel::OnCreated() {
  SettingsPage::OnCreated();
  btnFullscreen->OnItemChanged.Subscribe(this, &VideoSettingsPanel::OnFullscreenChanged);
}

void VideoSettingsPanel::OnFullscreenChanged(bool item) {
  // Both ends of the link around the resolution row are rewritten together. Windowed, the way down
  // runs fullscreen, resolution, sway; in full screen it runs fullscreen, sway, and the way up
  // from sway leads straight back to fullscreen. Changing one end alone would let the player move
  // onto a locked row or leave it by a different path.
  const Ref<Button> fullscreen = btnFullscreen->btnSelf, resolution = btnResolution->btnSelf, sway = btnSway->btnSelf;
  btnResolution->SetEnabled(!item);
  fullscreen->navigation = {.mode = NavigationMode::Explicit, .up = btnRestore, .down = item ? sway : resolution};
  sway->navigation = {
      .mode = NavigationMode::Explicit, .up = item ? fullscreen : resolution, .down = btnParticle->btnSelf};

  const auto look = btnResolution->Get<MainMenuButtonLogic>();
  item ? look->setDisabledSprite() : look->setNormalSprite();
  // The row holds buttons of its own, which must be locked with it or its value could still be
  // changed.
  for (const auto& button : btnResolution->object.GetAllInChildren<Button>()) button->interactable = !item;
}

void VideoSettingsPanel::UpdateView(const GameSettings& settings) {
  if (WindowIsFixed()) {
    // The two rows show the window as it is, with nothing else to choose; the settings keep what they say for later.
    const int factor = AspectRatioEnforcer::CalculateTargetScaleFactor(Screen::Width(), Screen::Height(),
                                                                       kNativeResolution.x, kNativeResolution.y);
    // The list has a single entry, which is also the selected one: a factor of 3 gives the label
    // "3x" and the value 3.
    Load(*btnResolution, {{fmt::format("{}x", factor)}, {factor}}, factor);
    Load(*btnFullscreen, {{"ui.settings.no-disabled-setting"}, {false}}, false);
  } else {
    Load(*btnResolution, SettingsManager::GetPossibleResolutions(), settings.video.resolution);
    Load(*btnFullscreen, settings.video.fullscreen);
  }
  btnFullscreen->SetEnabled(SettingsManager::IsFullScreenAllowed());
  Load(*btnSway, settings.video.cameraSway);
  Load(*btnParticle, settings.video.particles);
  Load(*btnReflections, settings.video.reflections);
}

std::string VideoSettingsPanel::DescriptionOf(const LocalizedTextReference& row) const {
  // Rows are told apart by the identity of their objects, so this holds whatever text they show.
  const bool aboutTheWindow = &row.object == &btnFullscreen->object || &row.object == &btnResolution->object;
  return WindowIsFixed() && aboutTheWindow ? "tooltip.settings.window-given" : SettingsPage::DescriptionOf(row);
}

void VideoSettingsPanel::Store(GameSettings& settings) const {
  // In a fixed window these rows hold the computed factor and false, which would overwrite the
  // player's saved choices.
  if (!WindowIsFixed()) {
    settings.video.resolution = btnResolution->SelectedItem();
    settings.video.fullscreen = btnFullscreen->SelectedItem();
  }
  settings.video.cameraSway = btnSway->SelectedItem();
  settings.video.particles = btnParticle->SelectedItem();
  settings.video.reflections = btnReflections->SelectedItem();
}

void VideoSettingsPanel::Confirm(const GameSettings& settings) {
  SettingsManager::ApplyVideoSettings(settings.video.fullscreen, settings.video.resolution);
  SettingsManager::TriggerVideoSettingsUpdate();
}

}  // namespace sorvane
