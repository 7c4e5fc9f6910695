/*
 * Runs the driver's parts on small inputs: cached jobs, zip bytes, name suggestions and the
 * archives that the engine mounts. The job test gives several builds one temporary folder, so the
 * cache is all that passes from run to run. The archive test writes to disk and reads back through
 * the engine's own loader.
 */
#include <atomic>
#include <cstdlib>

#include "driver/Archives.h"
#include "driver/Text.h"
#include "driver/Zip.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/Files.h"
#include "support/WorldTest.h"

namespace content {
namespace {

TEST(Jobs, AreSkippedOnlyWhenTheSameInputSucceededBeforeAndItsEntryIsWhole) {
  const engine::TemporaryFolder cache;
  std::atomic<int> runs = 0;
  const auto run = [&](std::string input) {
    Build build({}, cache.path);
    build.Job(CacheKey("driver").Add(input), [&](Output& out) {
      ++runs;
      if (input == "bad") throw Mistake({"file", 3}, "bad");
      out.Add("a", input + '\n');
      // Zero bytes show that an entry keeps binary content at its full length.
      out.Add("b", std::string(2, '\0'));
    });
    build.RunJobs();
    return build.output;
  };

  const Files first = run("one").files;
  EXPECT_EQ(run("one").files, first);
  EXPECT_EQ(runs, 1);
  // Without its last byte an entry is no longer whole, so the job runs again: once for the first
  // "one", once after the cut and once for "two" make the 3 below.
  for (const auto& entry : std::filesystem::directory_iterator(cache.path)) resize_file(entry, entry.file_size() - 1);
  EXPECT_EQ(run("one").files, first);
  EXPECT_EQ(run("two").files.at("a"), "two\n");
  EXPECT_EQ(runs, 3);

  // A failure must not count as done: the second run has to report the mistake again.
  run("bad");
  EXPECT_EQ(run("bad").problems.size(), 1);
  // The bounds between parts belong to the key, or "ab", "c" and "a", "bc" would share an entry.
  EXPECT_NE(CacheKey("driver").Add("ab").Add("c").Text(), CacheKey("driver").Add("a").Add("bc").Text());
  EXPECT_NE(CacheKey("driver").Text(), CacheKey("scenes").Text());
}

TEST(Zip, IsTheSameInEveryTimeZone) {
  const auto zipIn = [](const char* zone) {
    // The C library takes up a new TZ at tzset. In POSIX notation EAST-13 is thirteen hours ahead
    // of UTC, so a local time in the zip would change its bytes.
    setenv("TZ", zone, 1);
    tzset();
    std::string bytes = Zip({{"a.json", "{}"}, {"b/c.png", "picture"}});
    unsetenv("TZ");
    tzset();
    return bytes;
  };
  EXPECT_EQ(zipIn("UTC0"), zipIn("EAST-13"));
}

// A slip of the pen is one letter left out, added, changed, or two swapped; a name one slip away is offered.
TEST(NearName, IsOneSlipAway) {
  const std::vector<std::string> known{"NPC", "Lamp", "door-close", "sakura-hotel"};
  // Case is not counted as a slip, so "ALmp" is only a swap. "CPN" swaps letters that are not
  // neighbours, and "door-cl" lacks three.
  const std::pair<const char*, std::optional<std::string>> kCases[] = {
      {"NCP", "NPC"},   {"Lmap", "Lamp"}, {"door-colse", "door-close"}, {"sakura-hotle", "sakura-hotel"},
      {"Lam", "Lamp"},  {"npc", "NPC"},   {"door-cl", std::nullopt},    {"CPN", std::nullopt},
      {"ALmp", "Lamp"}, {"Lapm", "Lamp"},
  };
  for (const auto& [wrong, near] : kCases) EXPECT_EQ(NearName(wrong, known), near) << wrong;
  EXPECT_EQ(Suggest("NCP", known), "did you mean 'NPC'?");
}

using Archives = engine::WorldTest;

TEST_F(Archives, AreWhatTheEngineReads) {
  // The pattern picks what goes into the boot archive; the scene matches nothing here, so it must
  // stay unreadable until the bundle is mounted too.
  Build build({{"boot.yaml", "boot.yaml", "- fonts/*"}});
  build.output.files = {{"fonts/a.ttf", "font"}, {"scenes/Main Menu.json", std::string(5000, 'x')}};
  WriteArchives(build, dataFolder.path);

  engine::Content& content = engine::Content::Current();
  ASSERT_TRUE(content.Mount(dataFolder.path / engine::kBootArchiveName));
  EXPECT_EQ(content.Read("fonts/a.ttf"), "font");
  EXPECT_FALSE(content.Exists("scenes/Main Menu.json"));
  ASSERT_TRUE(content.Mount(dataFolder.path / engine::kBundleName));
  EXPECT_EQ(content.Read("scenes/Main Menu.json"), std::string(5000, 'x'));
  EXPECT_EQ(engine::Manifest::Parse(engine::ReadWholeFile(dataFolder.path / engine::kManifestName)),
            engine::Manifest::Of(engine::ReadWholeFile(dataFolder.path / engine::kBundleName)));
}

}  // namespace
}  // namespace content
