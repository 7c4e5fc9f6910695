// Components that give a light, a sprite or an image its look for the time of day.
#pragma once

#include "engine/graphics/Light2D.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "scenes/SceneHandler.h"
#include "scenes/SceneHandlerEventObserver.h"

namespace sorvane {

struct LightValues {
  static void Describe(Type<LightValues>& type);
  void ApplyTo(Light2D& light) const;

  Color color;
  float intensity = 1;
};

struct SpriteValues {
  static void Describe(Type<SpriteValues>& type);
  void ApplyTo(auto& shower) const { shower.sprite = sprite; }

  Asset<Sprite> sprite;
};

using LightSettings = TimeOfDaySettings<LightValues>;
using SpriteSettings = TimeOfDaySettings<SpriteValues>;
using ImageSettings = SpriteSettings;

/// Changes its target, by default the one on its own object, the moment the time of day changes.
template <class TSettings, class TTarget>
class TimeOfDayAdjuster : public SceneHandlerEventObserver {
 public:
  static void Describe(Type<TimeOfDayAdjuster>& type) {
    type.template Base<SceneHandlerEventObserver>();
    type.Field("settings", &TimeOfDayAdjuster::settings);
    type.Field("target", &TimeOfDayAdjuster::target);
  }

  void Adjust(TimeOfDay timeOfDay) { settings->GetValues(timeOfDay).ApplyTo(target ? *target : *Get<TTarget>()); }

  Asset<TSettings> settings;
  Ref<TTarget> target;

 private:
  // One that a scene condition wakes has missed the event.
  void OnStarted() override {
    if (const auto handler = SceneHandler::Instance()) Adjust(handler->CurrentTimeOfDay());
  }
  void OnTimeOfDayChanged0(TimeOfDayChangedArgs args) override { Adjust(args.next); }
};

class LightAdjuster : public TimeOfDayAdjuster<LightSettings, Light2D> {};
class SpriteAdjuster : public TimeOfDayAdjuster<SpriteSettings, SpriteRenderer> {};
class ImageAdjuster : public TimeOfDayAdjuster<ImageSettings, Image> {};

/// Blends the light on its object from one time of day to another.
class SeamlessLightAdjuster : public Component {
 public:
  static void Describe(Type<SeamlessLightAdjuster>& type);

  void TransitionTo(TimeOfDay target);

  Asset<LightSettings> settings;
  TimeOfDay left = TimeOfDay::Day;
  TimeOfDay right = TimeOfDay::Night;
  /// 0 is all left, 1 all right.
  float balance = 0;
  float transitionTime = 1;

 private:
  void AdjustLight();
  Routine Blend();
};

}  // namespace sorvane
