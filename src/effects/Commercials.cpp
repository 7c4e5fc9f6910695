/*
 * Gives every billboard found at the start the same list of ads, chosen by the level's package.
 * Each billboard then steps through its own copy from a random place, firing the animator trigger
 * named after the ad. Special videos go through the manager to all those billboards.
 */
#include "effects/Commercials.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"

namespace sorvane {

void CommercialBillboard::Describe(Type<CommercialBillboard>& type) {
  type.Field("commercialType", &CommercialBillboard::commercialType);
  type.Field("jingles", &CommercialBillboard::jingles);
  type.Method("PlayNextCommercial", &CommercialBillboard::PlayNextCommercial);
  type.Method("PlayAdSound", &CommercialBillboard::PlayAdSound);
}

void CommercialBillboard::AssignCommercials(std::vector<std::string> ads) {
  myAds = std::move(ads);
  currentCommercialIndex = Random::Range(0, static_cast<int>(myAds.size()));
}

void CommercialBillboard::PlayNextCommercial() {
  if (myAds.empty()) return;
  // Steps before it shows, so the first ad is the one after the random index. With three ads,
  // index 2 wraps to 0.
  currentCommercialIndex = (currentCommercialIndex + 1) % static_cast<int>(myAds.size());
  Get<Animator>()->SetTrigger(myAds[currentCommercialIndex]);
}

void CommercialBillboard::PlayAdSound(const std::string& adname) {
  const auto asAdsSFX = Get<AudioSource>();
  if (const auto jingle = jingles.find(adname); jingle != jingles.end()) {
    // The enum value is the index into the three clips: 0 for smallLandscape, 1 for smallPortrait,
    // 2 for largeLandscape. Reordering the enum would mix up the formats.
    asAdsSFX->clip = jingle->second.at(static_cast<std::size_t>(commercialType));
  } else {
    Log::Error("Unknown ad sound effect string!");
  }
  if (asAdsSFX->IsEnabled()) asAdsSFX->Play();
}

void CommercialBillboard::ShowSpecialVideo(std::string_view animation, bool value) {
  Get<Animator>()->SetBool(animation, value);
}

void CommercialBillboard::ShowSpecialVideo(std::string_view animation) { Get<Animator>()->SetTrigger(animation); }

void CommercialManager::Describe(Type<CommercialManager>& type) {
  type.Field("CommercialsInThisLevel", &CommercialManager::CommercialsInThisLevel);
  type.Field("currentCommercials", &CommercialManager::currentCommercials);
}

void CommercialManager::OnStarted() {
  // The first two packages overwrite any list that content has given. Otherwise the given list is
  // kept; if it is empty, the billboards get no ads and PlayNextCommercial returns at once.
  if (CommercialsInThisLevel == CommercialPackage::Prologue) {
    currentCommercials = {"leafli", "dyson", "oxy-bar"};
  } else if (CommercialsInThisLevel == CommercialPackage::UpperLayers) {
    currentCommercials = {"home-plus", "hs-line", "dating-elite", "mobi",      "brain-gain",
                          "millex",    "norton",  "offworld",     "starlight", "vinny"};
  } else if (currentCommercials.empty()) {
    Log::Error("No commercials found!");
  }
  // Looked up once, so a billboard created later gets neither ads nor special videos.
  billboards = FindAll<CommercialBillboard>();
  for (const auto& billboard : billboards) billboard->AssignCommercials(currentCommercials);
}

void CommercialManager::DisplaySpecialVideo(std::string_view animation, bool value) {
  for (const auto& billboard : billboards) billboard->ShowSpecialVideo(animation, value);
}

void CommercialManager::DisplaySpecialVideo(std::string_view animation) {
  for (const auto& billboard : billboards) billboard->ShowSpecialVideo(animation);
}

}  // namespace sorvane
