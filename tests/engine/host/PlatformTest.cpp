#include "engine/host/Platform.h"

#include "engine/core/Files.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using PlatformTest = WorldTest;

TEST_F(PlatformTest, PreferencesLastOnceSavedAndSurviveADamagedFile) {
  Preferences::Current().Set("done", R"({"data":["4"]})");
  EXPECT_EQ(Preferences().Get("done"), std::nullopt);
  ASSERT_TRUE(Preferences::Current().Save());
  EXPECT_EQ(Preferences().Get("done"), R"({"data":["4"]})");

  WriteFileAtomically(dataFolder.path / "preferences.json", R"({"done": 4)");
  EXPECT_EQ(Preferences().Get("done"), std::nullopt);
  EXPECT_THAT(log.TakeProblems(), testing::SizeIs(1));
}

TEST_F(PlatformTest, OnlyWebAddressesReachTheBrowser) {
  std::vector<std::string> shown;
  Platform::Current().browser = [&](const std::string& address) { shown.push_back(address); };
  for (const char* address : {"file:///etc/passwd", "--help", "https://example.org"}) {
    Platform::Current().OpenWebAddress(address);
  }
  EXPECT_THAT(shown, testing::ElementsAre("https://example.org"));
  EXPECT_THAT(log.TakeProblems(), testing::SizeIs(2));
}

}  // namespace
}  // namespace engine
