// The way from the first scene to the slot menu: a short wait, the savegames read, the content fetched if need be.
#pragma once

#include "localization/CustomLocalization.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace sorvane {

/// In the first scene; leads to "DataLoader".
class ZIVLoader : public Component {
  void OnStarted() override;
  Routine Load();
};

/// Shows the one status line, has the savegames read, and loads "Profile Selection" when told to.
class DataLoader : public Component {
 public:
  static inline Ref<DataLoader> Instance;

  static void Describe(Type<DataLoader>& type);

  void LoadingPleaseWait();
  void SetDownloadPercent(int sizeInMb, const std::string& downloadPercent);
  void SetDownloadError();
  Routine LoadSceneAsync();
  /// Reads the savegames again, for a platform on which the user can change.
  void OnSignIn();

 private:
  void OnCreated() override { Instance = this; }
  void OnStarted() override;
  template <class... Args>
  void Show(std::string_view key, const Args&... arguments);

  Ref<Slider> loadingSlider;
  Ref<Text> continueMessage;
  /// How fast the bar fills the last stretch, for which there is no real progress.
  float loaderFakeSpeed = 0.5f;
  Asset<CustomLocalization> customLocalization;
  bool isDataLoaded = false;
};

/// Makes sure of the content bundle. A failed download is final for this run.
class ContentDownloader : public Component {
 public:
  static void Describe(Type<ContentDownloader>& type);

 private:
  void OnStarted() override;
  Routine Download();

  Ref<Object> downloadPercentText;
  Ref<Slider> scrollBar;
};

}  // namespace sorvane
