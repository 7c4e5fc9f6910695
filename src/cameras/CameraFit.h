// Small components that keep a camera, or something of it, in step with the screen or with another camera.
#pragma once

#include "Game.h"

namespace engine {
class Camera;
}

namespace sorvane {

/// Crops the viewport of its object's camera to an aspect ratio, between bars.
class SixteenToNineCam : public Component {
 public:
  static void Describe(Type<SixteenToNineCam>& type) { type.Field("targetAspect", &SixteenToNineCam::targetAspect); }

  void UpdateCrop();

 private:
  void OnStarted() override { UpdateCrop(); }
  void OnUpdate() override { UpdateCrop(); }

  Vec2 targetAspect{16, 9};
};

/// Gives its object's camera the size of another.
class GetMainCamParams : public Component {
 public:
  static void Describe(Type<GetMainCamParams>& type);

 private:
  void OnUpdate() override;

  Ref<Camera> MainCam;
};

/// Keeps the box collider of a camera a little larger than its view, so that lights and particles wake just in time.
class ViewTrigger : public Component {
 private:
  void OnUpdate() override;

  float fittedTo_ = 0;
};

}  // namespace sorvane
