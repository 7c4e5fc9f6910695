// Things that go about their business in the background for as long as they are there.
#pragma once

#include "audio/AudioAsset.h"

namespace sorvane {

/// Rests, swims across its tank, and rests again. It is drawn facing left.
class Fish : public Component {
 public:
  static void Describe(Type<Fish>& type) { type.Field("bStartsOnTheRight", &Fish::bStartsOnTheRight); }

  bool bStartsOnTheRight = false;

 private:
  void OnStarted() override { StartRoutine(Swim()); }
  Routine Swim();
};

/// Welds and cuts by turns. Its first child is the cutter's sparks, its second the welder's.
class WorkerDrone : public Component {
  void OnStarted() override { StartRoutine(Work()); }
  Routine Work();
  Routine UseTool(std::string tool, Ref<Object> sparks);
};

/// Sinks and rises again.
class FloatingObject : public Component {
 public:
  static void Describe(Type<FloatingObject>& type);

  float fHoverDistance = 0.25f;
  float fWaitTime = 0.5f;
  float fSpeed = 0.25f;

 private:
  void OnCreated() override { StartRoutine(Hover()); }
  Routine Hover();
};

/// An old woman who pries metal off whatever she has been put in front of.
class ScrapMetalGranny : public Component {
 public:
  enum class SMGAnim { RainGutter, Antenna, Fence };

  static void Describe(Type<ScrapMetalGranny>& type);

  /// Called by her animations.
  void PlaySound(Asset<AudioAsset> audioAsset);

  SMGAnim currentAnim = SMGAnim::RainGutter;

 private:
  void OnEnabled() override;
};

}  // namespace sorvane
