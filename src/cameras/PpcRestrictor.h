// A moving camera would judder on the pixel grid, so the pixel-perfect mode is off while any move holds a count here.
#pragma once

#include "Game.h"

namespace engine {
class Camera;
class PixelPerfectCamera;
}  // namespace engine

namespace sorvane {

class CameraManager;

class PpcRestrictor : public Component {
 public:
  bool IsPpcEnabled() const;
  int AssetsPpu() const;
  void SetAssetsPpu(int pixelsPerUnit);

  void DisallowPpc();
  void AllowPpc();

 private:
  void OnCreated() override;
  void Apply();

  Ref<CameraManager> cameraManager_;
  Ref<Camera> cam_;
  Ref<PixelPerfectCamera> ppCam_;
  int ppcEnabledSemaphore_ = 0;
};

/// At most one count of the scene's restrictor, given back at the latest when this goes.
class PpcHold {
 public:
  PpcHold() = default;
  PpcHold(const PpcHold&) = delete;
  PpcHold& operator=(const PpcHold&) = delete;
  ~PpcHold() { Release(); }

  void Take();
  /// Keeps the mode off if it is off, and otherwise does nothing.
  void Prolong();
  void Release();

 private:
  Ref<PpcRestrictor> held_;
};

}  // namespace sorvane
