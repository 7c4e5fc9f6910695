/*
 * Counts the holds against the pixel-perfect mode and switches the mode only when the count leaves
 * or reaches zero. PpcHold wraps one such count for a camera task.
 */
#include "cameras/PpcRestrictor.h"

#include "cameras/CameraManager.h"
#include "engine/graphics/Camera.h"

namespace sorvane {

void PpcRestrictor::OnCreated() {
  cameraManager_ = Find<CameraManager>();
  cam_ = Get<Camera>();
  ppCam_ = Get<PixelPerfectCamera>();
  Apply();
}

bool PpcRestrictor::IsPpcEnabled() const { return ppCam_->IsEnabled(); }
int PpcRestrictor::AssetsPpu() const { return ppCam_->assetsPixelsPerUnit; }
void PpcRestrictor::SetAssetsPpu(int pixelsPerUnit) { ppCam_->assetsPixelsPerUnit = pixelsPerUnit; }

void PpcRestrictor::DisallowPpc() {
  ++ppcEnabledSemaphore_;
  Apply();
}

void PpcRestrictor::AllowPpc() {
  // A negative count would keep the mode off with nobody holding it, so a surplus call leaves the
  // count at zero.
  if (ppcEnabledSemaphore_ == 0) return Log::Error("PpcRestrictor.AllowPpc: already allowed");
  --ppcEnabledSemaphore_;
  Apply();
}

void PpcRestrictor::Apply() {
  const bool wanted = ppcEnabledSemaphore_ == 0;
  // A pan that starts during a zoom raises the count from 1 to 2 and returns here, so the
  // half-zoomed camera keeps its size.
  if (IsPpcEnabled() == wanted) return;
  ppCam_->SetEnabled(wanted);
  if (wanted) {
    SetAssetsPpu(PixelsPerUnit(cameraManager_->CurrentZoomLevel));
  } else {
    cam_->orthographicSize = CameraSize(cameraManager_->CurrentZoomLevel);
  }
}

void PpcHold::Take() {
  if (held_) return;
  held_ = Find<PpcRestrictor>();
  held_->DisallowPpc();
}

void PpcHold::Prolong() {
  if (!Find<PpcRestrictor>()->IsPpcEnabled()) Take();
}

void PpcHold::Release() {
  // The hold is emptied first, so a repeated release cannot give back someone else's count.
  if (const auto restrictor = std::exchange(held_, {})) restrictor->AllowPpc();
}

}  // namespace sorvane
