// The settings page for the window and the costlier effects.
#pragma once

#include "Game.h"
#include "ui/SettingsPage.h"

namespace sorvane {

class VideoSettingsPanel : public SettingsPage {
 public:
  static void Describe(Type<VideoSettingsPanel>& type);

  Ref<IntSelectionButton> btnResolution;
  Ref<BoolSelectionButton> btnFullscreen, btnSway, btnParticle, btnReflections;
  Ref<Button> btnRestore;

 private:
  void OnCreated() override;
  void UpdateView(const GameSettings& settings) override;
  void Store(GameSettings& settings) const override;
  void Confirm(const GameSettings& settings) override;
  void Cancel(const GameSettings& /*settings*/) override {}
  /// In a window whose size was given at the start, the window's two rows say so rather than what they would offer.
  std::string DescriptionOf(const LocalizedTextReference& row) const override;
  /// A full screen has no resolution to choose: that row is locked and navigation passes over it.
  void OnFullscreenChanged(bool item);
};

}  // namespace sorvane
