// The advertising screens of the streets, and the manager that tells them what to show.
#pragma once

#include "Game.h"

namespace engine {
struct AudioClip;
}  // namespace engine

namespace sorvane {

/// Its animator has a trigger for each ad; an ad's clip calls for its jingle, and at its end for the next ad.
class CommercialBillboard : public Component {
 public:
  enum class CommercialType { smallLandscape, smallPortrait, largeLandscape };

  static void Describe(Type<CommercialBillboard>& type);

  /// Begins at a random place in the list.
  void AssignCommercials(std::vector<std::string> ads);
  void PlayNextCommercial();
  void PlayAdSound(const std::string& adname);
  void ShowSpecialVideo(std::string_view animation, bool value);
  void ShowSpecialVideo(std::string_view animation);

  CommercialType commercialType = CommercialType::smallLandscape;
  /// By jingle name, one clip for each format.
  std::map<std::string, std::array<Asset<AudioClip>, 3>> jingles;

 private:
  std::vector<std::string> myAds;
  int currentCommercialIndex = 0;
};

class CommercialManager : public Component {
 public:
  enum class CommercialPackage { Prologue, UpperLayers, LowerLayers };

  static void Describe(Type<CommercialManager>& type);

  /// Sets that animator bool, or trigger, on every screen.
  void DisplaySpecialVideo(std::string_view animation, bool value);
  void DisplaySpecialVideo(std::string_view animation);

  CommercialPackage CommercialsInThisLevel = CommercialPackage::UpperLayers;
  /// Content gives this list for the lower layers.
  std::vector<std::string> currentCommercials;

 private:
  void OnStarted() override;

  std::vector<Ref<CommercialBillboard>> billboards;
};

}  // namespace sorvane
