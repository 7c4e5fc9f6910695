// The story scenes and their order. Savegames and content store the names; the numbers are not in story order.
#pragma once

#include <algorithm>
#include <array>

namespace sorvane {

enum class StorySceneId {
  None = 0,
  I1 = 1,
  I2 = 2,
  I3 = 3,
  I4 = 4,
  I5 = 5,
  MainMenu = 8,
  I3_I4 = 9,
  I6_1 = 10,
  I7 = 12,
  I8 = 13,
  II3 = 14,
  II1_1 = 15,
  II1_2 = 16,
  II2 = 17,
  II4_1 = 18,
  II5 = 19,
  I0_1 = 20,
  II6 = 21,
  II7 = 22,
  I6_2 = 23,
  III1 = 24,
  III1_2 = 25,
  I4_2 = 26,
  II8 = 27,
  II8_2 = 28,
  III2 = 29,
  III2_2 = 30,
  II7_II8 = 31,
  III1_II8_2 = 32,
  I6_3 = 33,
  III3 = 34,
  I0_2 = 35,
  III4 = 36,
  II4_2 = 37,
  Epilog = 38,
  III2_III34 = 39,
  I6_I7 = 40,
  I8_II1 = 41,
  II4_II5 = 42,
  Credits = 43,
  ProfileSelection = 44,
  II6_2 = 45,
};

namespace StorySceneIds {

inline constexpr auto ContentStoryScenesInOrder = [] {
  using enum StorySceneId;
  return std::array{I0_1,   I0_2,       I1,      I2,   I3,     I3_I4,      I4,    I4_2,    I5,    I6_1,
                    I6_2,   I6_3,       I6_I7,   I7,   I8,     I8_II1,     II1_1, II1_2,   II2,   II3,
                    II4_1,  II4_2,      II4_II5, II5,  II6,    II6_2,      II7,   II7_II8, II8,   III1,
                    III1_2, III1_II8_2, II8_2,   III2, III2_2, III2_III34, III3,  III4,    Epilog};
}();

constexpr StorySceneId FirstGameScene() { return ContentStoryScenesInOrder.front(); }

constexpr bool PreventsPause(StorySceneId ssid) {
  return ssid == StorySceneId::ProfileSelection || ssid == StorySceneId::MainMenu;
}

/// Anything but the menus and the credits.
constexpr bool IsGameScene(StorySceneId ssid) {
  return ssid != StorySceneId::None && ssid != StorySceneId::Credits && !PreventsPause(ssid);
}

/// False unless both have a place in the story.
constexpr bool IsSameOrAfter(StorySceneId ssid, StorySceneId other) {
  const auto& order = ContentStoryScenesInOrder;
  return std::find(std::ranges::find(order, other), order.end(), ssid) != order.end();
}

}  // namespace StorySceneIds
}  // namespace sorvane
