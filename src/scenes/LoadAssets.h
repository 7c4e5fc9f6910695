// A self-contained loader of one engine scene, which tells of its download in words of its own.
#pragma once

#include "Game.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace sorvane {

class LoadAssets : public Component {
 public:
  static void Describe(Type<LoadAssets>& type);

  void LoadScene();
  void GotPercentage(float p);

 private:
  void OnStarted() override { LoadScene(); }
  void ShowStatus(float& p);
  Routine ShowNoInternet();

  std::string sceneRef;
  Ref<Slider> slider;
  Ref<Text> downloadingText;
  std::string loading = "Loading…";
  std::string downloading = "Downloading {0} MB: {1}%";
  std::string failed = "No connection. The download will go on when there is one.";

  std::string totalDownloadSize;
  bool isDisconnected = false;
  bool isDownloading = false;
  float percentage = 0;
};

}  // namespace sorvane
