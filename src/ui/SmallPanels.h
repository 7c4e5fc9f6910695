// Panels with a few lines of behaviour each.
#pragma once

#include "Game.h"
#include "localization/CustomLocalization.h"

namespace engine {
class Text;
}  // namespace engine

namespace sorvane {

/// Shows a canvas while something stands in this object's trigger.
class MainMenuUIManager : public Component {
 public:
  static void Describe(Type<MainMenuUIManager>& type);

  Ref<Object> stdButton, canvas;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& /*other*/) override { canvas->SetActive(false); }
};

/// The sign-out pop-up. While it shows, it holds all input.
class SignoutUI : public Component {
  void OnEnabled() override;
  void OnDisabled() override;
};

/// Says that a controller was disconnected, also before the localization is loaded.
class DisconnectedPanel : public Component {
 public:
  static void Describe(Type<DisconnectedPanel>& type);

  Ref<Text> txtInfo;
  Asset<CustomLocalization> customLocalization;

 private:
  void OnEnabled() override;
};

/// On the button that shows and hides a table of traffic data.
class ShowTrafficData : public Component {
 public:
  static void Describe(Type<ShowTrafficData>& type);

  Ref<Object> trafficData, numberPad;

  void showAndHideTrafficData();
  void showNumberPad() { numberPad->SetActive(true); }
  void hideNumberPad() { numberPad->SetActive(false); }

 private:
  bool trafficDataOn = false;
};

}  // namespace sorvane
