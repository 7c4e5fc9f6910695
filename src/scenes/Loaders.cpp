/*
 * Chains three components through routines that give control back between frames. ZIVLoader holds
 * back the activation of the scene it loads until that load is ready. DataLoader prepares the
 * status line and asks for the savegames, while ContentDownloader asks the catalogue how much
 * there is to fetch, fetches it and reports through DataLoader::Instance. If nothing failed, it
 * starts DataLoader::LoadSceneAsync, which waits for both the scene and the savegames. Instance is
 * set in DataLoader::OnCreated, so the downloader depends on a DataLoader having been created
 * before it reports.
 */
#include "scenes/Loaders.h"

#include "engine/assets/Catalogue.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Format.h"
#include "engine/host/Platform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "persistence/ConsoleSupport.h"
#include "scenes/ScenesByName.h"

namespace sorvane {

void ZIVLoader::OnStarted() {
  Log::Info("ZIVLoader Start");
  StartRoutine(Load());
}

Routine ZIVLoader::Load() {
  co_await Seconds(1);
  Log::Info("after wait for seconds");
  const auto load = Scenes::Current().Load(kDataLoaderScene.name);
  load->allowActivation = false;
  // A failed load ends the wait too, since its progress might never reach the mark.
  while (load->progress < SceneLoad::kReadyToActivate && !load->failed) {
    Log::Info("18-08-2021 ZIVLoader asyncOperation.progress {}", load->progress);
    co_await NextFrame();
  }
  Log::Info("ZIVLoader asyn load finnish {}", load->progress);
  Log::Info("ZIVLoader scene is activated");
  load->allowActivation = true;
}

void DataLoader::Describe(Type<DataLoader>& type) {
  type.Field("loadingSlider", &DataLoader::loadingSlider);
  type.Field("continueMessage", &DataLoader::continueMessage);
  type.Field("loaderFakeSpeed", &DataLoader::loaderFakeSpeed);
  type.Method("OnSignIn", &DataLoader::OnSignIn);
}

void DataLoader::OnStarted() {
  // Subscribed before LoadDataFromFile is called below, so that an event raised during that call
  // is not missed.
  ConsoleSupport::OnDataLoaded.Subscribe(this, [this](bool) { isDataLoaded = true; });
  if (Asset<CustomLocalization>::Exists(CustomLocalization::kAssetName)) {
    customLocalization = Asset<CustomLocalization>(CustomLocalization::kAssetName);
    customLocalization->SetCurrentLanguage(PlatformSystemLanguage::GetCurrentPlatformLanguage());
  }
  // Has to follow the choice of language, because Show writes nothing while customLocalization is
  // empty.
  LoadingPleaseWait();
  ConsoleSupport::Instance()->LoadDataFromFile();
}

void DataLoader::OnSignIn() { ConsoleSupport::Instance()->LoadDataFromFile(); }

template <class... Args>
void DataLoader::Show(std::string_view key, const Args&... arguments) {
  if (!customLocalization) return;
  continueMessage->font = customLocalization->GetCurrentFont();
  continueMessage->text = Format(customLocalization->GetLocalizeText(key), arguments...);
}

void DataLoader::LoadingPleaseWait() { Show("ui.mm.loading-wait"); }

void DataLoader::SetDownloadPercent(int sizeInMb, const std::string& downloadPercent) {
  Show("ui.mm.download", sizeInMb, downloadPercent);
}

void DataLoader::SetDownloadError() { Show("ui.mm.download.error"); }

Routine DataLoader::LoadSceneAsync() {
  const std::string address = Scenes::AddressOf(kProfileSelectionScene.name);
  Log::Info("Next Scene => {}", address);
  const auto load = Scenes::Current().Load(address);
  while (load->progress < SceneLoad::kReadyToActivate) {
    if (load->failed) co_return SetDownloadError();
    Log::Info("Async Percent => {}", load->progress);
    loadingSlider->SetValue(load->progress);
    co_await NextFrame();
  }
  // The bar has to be full and the savegames read before this ends. At the default speed of 0.5
  // per second, a bar left at 0.8 needs another 0.4 seconds.
  while (!isDataLoaded || loadingSlider->Value() < 1) {
    loadingSlider->SetValue(loadingSlider->Value() + Time::Delta() * loaderFakeSpeed);
    co_await NextFrame();
  }
}

void ContentDownloader::Describe(Type<ContentDownloader>& type) {
  type.Field("downloadPercentText", &ContentDownloader::downloadPercentText);
  type.Field("scrollBar", &ContentDownloader::scrollBar);
}

void ContentDownloader::OnStarted() {
  Platform::Current().keepScreenAwake(true);
  StartRoutine(Download());
}

Routine ContentDownloader::Download() {
  const auto size = Catalogue::Current().GetDownloadSize();
  co_await Until([&] { return size->isDone; });

  bool failed = size->failed;
  if (size->size > 0) {
    // The shift divides by 1,048,576 and drops the remainder: 5,767,168 bytes show as 5, and
    // anything below one whole unit as 0.
    const int megabytes = static_cast<int>(size->size >> 20);
    downloadPercentText->SetActive(true);
    const auto downloadStatus = Catalogue::Current().Download();
    while (!downloadStatus->isDone) {
      Log::Info("Download Percent: {}", downloadStatus->progress);
      DataLoader::Instance->SetDownloadPercent(megabytes, FormatValue(downloadStatus->progress * 100, "0"));
      scrollBar->SetValue(downloadStatus->progress);
      co_await NextFrame();
    }
    // From here on the outcome of the download counts, in place of that of the size query.
    failed = downloadStatus->failed;
  } else if (!failed) {
    Log::Info("All files are downloaded.");
  }

  if (failed) {
    Log::Info("Error while downloading!");
    DataLoader::Instance->SetDownloadError();
  } else {
    DataLoader::Instance->LoadingPleaseWait();
    StartRoutine(DataLoader::Instance->LoadSceneAsync());
  }
}

}  // namespace sorvane
