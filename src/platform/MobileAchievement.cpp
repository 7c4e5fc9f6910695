/*
 * Keeps the numbers of completed achievements as decimal text in one JSON preference and reports
 * them to the platform's games service. Enabling the component loads the list. An unlock records
 * and saves its number before reporting it, so CheckUnlockAchievement can repeat the report later.
 */
#include "platform/MobileAchievement.h"

#include <nlohmann/json.hpp>
#include "engine/host/Platform.h"

namespace sorvane {
namespace {

constexpr char kPreferencesKey[] = "completeAchievement";

}  // namespace

void MobileAchievement::Describe(Type<MobileAchievement>& type) {
  type.Field("_AndroidAchievementID", &MobileAchievement::_AndroidAchievementID);
  type.Field("_IosAchievementID", &MobileAchievement::_IosAchievementID);
  type.Method("CheckUnlockAchievement", &MobileAchievement::CheckUnlockAchievement);
}

void MobileAchievement::OnEnabled() {
  completeAchievement.clear();
  // Exceptions are off here: text that does not parse gives a discarded value, for which contains
  // is false, so the list stays empty.
  const auto record = nlohmann::json::parse(Preferences::Current().Get(kPreferencesKey).value_or(""), nullptr, false);
  if (!record.contains("data") || !record["data"].is_array()) return;
  for (const auto& id : record["data"]) {
    if (id.is_string()) completeAchievement.push_back(id);
  }
}

void MobileAchievement::UnlockAchievement(int id, double progress, std::function<void(bool)> callback) {
  if (const std::string text = std::to_string(id); std::ranges::count(completeAchievement, text) == 0) {
    completeAchievement.push_back(text);
    // Numbers 3 and 7 are stored as {"data":["3","7"]}, the shape that OnEnabled reads.
    Preferences::Current().Set(kPreferencesKey, nlohmann::json{{"data", completeAchievement}}.dump());
    Preferences::Current().Save();
  }

  const Platform& platform = Platform::Current();
  std::string platformId;
  if (platform.family != DeviceFamily::Desktop) {
    const auto& table = platform.family == DeviceFamily::Android ? _AndroidAchievementID : _IosAchievementID;
    // A number outside the table has been remembered above, but it goes unreported and the
    // callback is not called.
    if (id < 0 || id >= std::ssize(table)) return;
    platformId = table[id];
  }
  Log::Info("UnlockAchievement{}", platformId);
  platform.gamesService.reportProgress(platformId, progress, std::move(callback));
}

void MobileAchievement::CheckUnlockAchievement() {
  // Walks a copy, because UnlockAchievement may append to the list and so invalidate its
  // iterators.
  for (const std::string& text : std::vector(completeAchievement)) {
    if (const auto id = ParseNumber<int>(text)) UnlockAchievement(*id);
  }
}

}  // namespace sorvane
