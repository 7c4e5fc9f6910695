
#include "engine/graphics/Screen.h"
#include "localization/LocalizationManager.h"
#include "persistence/SavegameTest.h"
#include "persistence/SettingsManager.h"

namespace sorvane {
namespace {

class SettingsManagerTest : public SavegameTest {
 protected:
  SettingsManagerTest() {
    Content::Current().Put("localization/en_US.xml", R"(<localization locale="en_US" direction="ltr"/>)");
    Spawn<LocalizationManager>();
    Screen::SetDisplaySize({1280, 720});
  }

  static GameSettings& Current() { return *SettingsManager::CurrentSettings(); }
};

TEST_F(SettingsManagerTest, StartsFromTheLastSlotsSettingsMadeSound) {
  GameSettings stored{
      .locale = {"xx_XX"}, .dialog = {.textBrightness = 0.5f}, .video = {.resolution = 6, .fullscreen = false}};
  stored.audio.volumeMusic = 1.5f;
  stored.audio.volumeSound = -0.2f;
  ASSERT_TRUE(manager->CreateSavegame(1, stored, {}, {}) && manager->WriteSettings());
  Spawn<SettingsManager>();
  Step();

  EXPECT_EQ(Current().dialog.textBrightness, 0.5f);
  EXPECT_EQ(Current().locale.id, "en_US");
  EXPECT_EQ(Current().audio.volumeMusic, 1);
  EXPECT_EQ(Current().audio.volumeSound, 0);
  EXPECT_FALSE(Current().video.particles);
  EXPECT_EQ(Screen::Requested(), (WindowMode{.fullScreen = true, .factor = 4}));
}

TEST_F(SettingsManagerTest, TheSettingsInUseAreThoseOfTheCurrentSavegame) {
  Spawn<SettingsManager>();
  Step();
  ASSERT_TRUE(Create(0));
  Current().video = {.resolution = 3, .fullscreen = false};
  ASSERT_TRUE(manager->WriteSettings());
  Current().video.resolution = 4;

  ASSERT_TRUE(manager->LoadSavegame(0));
  EXPECT_EQ(Screen::Requested(), (WindowMode{.fullScreen = false, .factor = 3}));
  EXPECT_EQ(SettingsManager::CurrentSettings(), manager->CurrentSavegame()->settings);
}

TEST_F(SettingsManagerTest, OffersTheFactorsThatFitTheDisplay) {
  const std::pair<Vec2i, std::vector<int>> displays[] = {
      {{2400, 1080}, {3, 4, 5, 6}}, {{1280, 720}, {3, 4}}, {{640, 360}, {2}}, {{300, 100}, {1}}};
  for (const auto& [size, factors] : displays) {
    Screen::SetDisplaySize(size);
    EXPECT_EQ(SettingsManager::GetPossibleResolutions().values, factors);
  }
  EXPECT_EQ(SettingsManager::GetPercentageValues().labels.at(5), "50%");
}

}  // namespace

}  // namespace sorvane
