
/*
 * Checks how stored settings become the settings in use, starting from a display of 1280 by 720
 * and a single known language. A slot's settings are written through the savegame manager, the
 * settings manager is spawned and given a step, and then the current settings, the requested
 * window mode and the logged problems are compared. The order matters: only a slot written before
 * the spawn can be the one it starts from. Damage is done to the slot's raw settings text, so
 * loading has to cope with it and the next write shows what took its place.
 */
#include "engine/core/Xml.h"
#include "engine/graphics/Screen.h"
#include "localization/LocalizationManager.h"
#include "persistence/SavegameTest.h"
#include "persistence/SettingsManager.h"
#include "scenes/SceneHandler.h"

namespace sorvane {
namespace {

class SettingsManagerTest : public SavegameTest {
 protected:
  // The settings manager is left for the tests to spawn, because some must store a slot first.
  SettingsManagerTest() {
    Content::Current().Put("localization/en_US.xml", R"(<localization locale="en_US" direction="ltr"/>)");
    Spawn<LocalizationManager>();
    Screen::SetDisplaySize({1280, 720});
  }

  // Looks the settings up afresh on each call. Loading a savegame can change which settings are
  // current, so don't keep the reference across a load.
  static GameSettings& Current() { return *SettingsManager::CurrentSettings(); }
};

TEST_F(SettingsManagerTest, StartsFromTheLastSlotsSettingsMadeSound) {
  // The brightness is valid and must survive. The language has no content here, and factor 6 is
  // too large for the display, which takes 4 at most.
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
  // The list must match exactly, so the unknown language and the oversized factor are replaced
  // without a logged problem.
  EXPECT_THAT(log.TakeProblems(), testing::ElementsAre(testing::HasSubstr("audio/volumeMusic cannot be 1.5"),
                                                       testing::HasSubstr("audio/volumeSound cannot be -0.2")));
  EXPECT_FALSE(Current().video.particles);
  // The stored choice was a window, yet replacing the factor also brings full screen.
  EXPECT_EQ(Screen::Requested(), (WindowMode{.fullScreen = true, .factor = 4}));
}

TEST_F(SettingsManagerTest, TheSettingsInUseAreThoseOfTheCurrentSavegame) {
  Spawn<SettingsManager>();
  Step();
  ASSERT_TRUE(Create(0));
  Current().video = {.resolution = 3, .fullscreen = false};
  ASSERT_TRUE(manager->WriteSettings());
  // Changed in memory only. Loading must bring back the written 3, not this 4.
  Current().video.resolution = 4;

  ASSERT_TRUE(manager->LoadSavegame(0));
  EXPECT_EQ(Screen::Requested(), (WindowMode{.fullScreen = false, .factor = 3}));
  EXPECT_EQ(SettingsManager::CurrentSettings(), manager->CurrentSavegame()->settings);
}

TEST_F(SettingsManagerTest, ASettingThatCannotBeUsedTakesItsDefaultAndTheSlotStaysPlayable) {
  // These values differ from the defaults, so a reset shows, and so does a reset that spills over
  // to a neighbouring setting.
  GameSettings stored{.dialog = {.textBrightness = 0.5f}, .video = {.resolution = 3, .fullscreen = false}};
  stored.audio.volumeMusic = 0.3f;
  stored.controls.controllerVibration = false;
  ASSERT_TRUE(manager->CreateSavegame(1, stored, {}, {}) && manager->WriteSettings());
  Spawn<SettingsManager>();
  Step();

  using Reset = std::function<void(GameSettings&)>;
  // Each row names an element, the text put into it and the change expected in the result. An
  // unusable brightness goes to its default: -3 gives 1, not the nearest allowed value.
  const std::tuple<const char*, const char*, Reset> damages[] = {
      {"textBrightness", "nan", [](GameSettings& settings) { settings.dialog.textBrightness = 1; }},
      {"textBrightness", "-3", [](GameSettings& settings) { settings.dialog.textBrightness = 1; }},
      {"textBrightness", "bright", [](GameSettings& settings) { settings.dialog.textBrightness = 1; }},
      {"volumeMusic", "loud", [](GameSettings& settings) { settings.audio.volumeMusic = 0.8f; }},
      {"volumeMusic", "nan", [](GameSettings& settings) { settings.audio.volumeMusic = 0.8f; }},
      // The default factor does not fit this display, so the display's own is taken, in full screen.
      {"resolution", "2147483648", [](GameSettings& settings) { settings.video = {.resolution = 4}; }},
      {"fullscreen", "maybe", [](GameSettings& settings) { settings.video.fullscreen = true; }},
      {"controllerVibration", "", [](GameSettings& settings) { settings.controls.controllerVibration = true; }},
  };
  // Kept undamaged, as every round cuts its damaged text from it; the slot itself is rewritten at
  // the end of each round.
  const std::string sound = *manager->LoadRawSettings(1);
  for (const auto& [element, text, reset] : damages) {
    const std::string open = fmt::format("<{}>", element), close = fmt::format("</{}>", element);
    // Replaces what stands between the opening and closing tag, in a copy. The element must occur
    // in the text, and its first occurrence is the one changed.
    const std::size_t start = sound.find(open) + open.size();
    manager->SaveRawSettings(1, std::string(sound).replace(start, sound.find(close) - start, text));
    GameSettings expected = stored;
    reset(expected);

    EXPECT_TRUE(manager->LoadSavegameSettings(1)) << element << " " << text;
    ASSERT_TRUE(manager->LoadSavegame(1)) << element << " " << text;
    EXPECT_EQ(Current().ToString(), expected.ToString()) << element << " " << text;
    EXPECT_THAT(log.TakeProblems(), testing::Contains(testing::HasSubstr(element))) << text;
    // After a save the slot holds the replacement value, so the damaged text is gone from it.
    ASSERT_TRUE(manager->WriteSettings());
    EXPECT_EQ(DeserializeFromXml<GameSettings>(*manager->LoadRawSettings(1)).ToString(), expected.ToString())
        << element << " " << text;
  }
}

TEST_F(SettingsManagerTest, ASettingsPartThatCannotBeReadGivesTheSlotTheDefaultsUntilItsNextSave) {
  GameSettings stored{.dialog = {.dialogTimer = false}, .video = {.resolution = 3, .fullscreen = false}};
  stored.audio.volumeMusic = 0.3f;
  GameState state;
  // A mark in the game state, to show that losing the settings part leaves the rest of the slot
  // intact.
  state.SetBool("bGotCox", true);
  ASSERT_TRUE(manager->CreateSavegame(1, stored, state, {}) && manager->WriteEverything());
  Spawn<SettingsManager>();
  Step();
  std::vector<int> told;
  SettingsManager::OnUnreadableSettingsReplaced.Subscribe(&log, [&](int slot) { told.push_back(slot); });

  const std::string sound = *manager->LoadRawSettings(1);
  // No value stands for a part that is absent, unlike the empty string, which is a part with no
  // bytes. The length 10 is given because the bytes include zeros, which would otherwise end the
  // string early.
  const std::pair<const char*, std::optional<std::string>> damages[] = {
      {"cut off", sound.substr(0, sound.size() / 2)},
      {"not XML", std::string("\x89PNG\r\n\x1a\n\0\0", 10)},
      {"empty", ""},
      {"missing", std::nullopt},
  };
  for (const auto& [damage, bytes] : damages) {
    SCOPED_TRACE(damage);
    if (bytes) {
      manager->SaveRawSettings(1, *bytes);
    } else {
      container->WriteSlotData(std::nullopt, "1_settings.xml");
    }
    container->LoadDataFromFile();

    ASSERT_TRUE(manager->LoadSavegame(1));
    EXPECT_EQ(Current().ToString(), SettingsManager::CreateDefaultSettings(true).ToString());
    EXPECT_TRUE(GameState::Current()->GetBool("bGotCox"));
    EXPECT_THAT(log.TakeProblems(), testing::Contains(testing::HasSubstr("settings")));
    // Reads the file again, so the comparison is with what is stored and not with what the
    // container holds in memory.
    container->LoadDataFromFile();
    EXPECT_EQ(manager->LoadRawSettings(1), bytes) << "loading writes nothing";

    // The story's first act announces the savegame again; what the player has set since stays.
    Current().audio.volumeMusic = 0.5f;
    SceneHandler::OnStorySceneLoading(StorySceneId::I0_2, StorySceneId::I1);
    EXPECT_EQ(Current().audio.volumeMusic, 0.5f);
    // Taking the list empties it for the next round. One entry means the scene loading above did
    // not report the slot a second time.
    EXPECT_THAT(std::exchange(told, {}), testing::ElementsAre(1));
    ASSERT_TRUE(manager->WriteEverything());
    EXPECT_EQ(DeserializeFromXml<GameSettings>(*manager->LoadRawSettings(1)).audio.volumeMusic, 0.5f);
  }
}

TEST_F(SettingsManagerTest, OffersTheFactorsThatFitTheDisplay) {
  // In the first three rows the largest factor is the height divided by 180: 1080 gives 6, 720
  // gives 4, 360 gives 2. The last display is smaller than that and is still offered 1, so the
  // list is not empty.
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
