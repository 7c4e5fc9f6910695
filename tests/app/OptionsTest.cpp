/*
 * Feeds argument lists to ParseOptions and checks which of its two results comes back: Options to
 * run with, or an Exit with a status. std::get throws on the wrong one, so a mistaken result fails
 * the test without a check of its own.
 */
#include "app/Options.h"

#include <sstream>

#include "support/WorldTest.h"

namespace sorvane {
namespace {

using Arguments = std::vector<std::string>;

TEST(OptionsTest, ReadsWhatIsGiven) {
  std::ostringstream out;
  // Covers both ways to give a value, as the next argument and after an equals sign, and a path
  // with a space that must stay whole.
  const auto options = std::get<Options>(ParseOptions(
      Arguments{"--window", "2400x1080", "--data-dir", "/tmp/a b", "--content-url=http://host/x", "--verbose"}, out,
      out));
  EXPECT_EQ(options.window, engine::Vec2i(2400, 1080));
  EXPECT_EQ(options.dataDirectory, "/tmp/a b");
  EXPECT_EQ(options.contentUrl, "http://host/x");
  EXPECT_TRUE(options.verbose);

  EXPECT_EQ(std::get<Exit>(ParseOptions(Arguments{"--help"}, out, out)).status, 0);
  EXPECT_THAT(out.str(), testing::HasSubstr("--debug-settings FILE"));
}

TEST(OptionsTest, AMistakeGetsOneLineAndAFailure) {
  for (const Arguments& arguments : std::vector<Arguments>{{"--windwo"},
                                                           {"--window"},
                                                           {"--window", "800"},
                                                           {"--window", "800xsix"},
                                                           {"--window", "100x100"},
                                                           {"--window", "99999x600"},
                                                           {"--debug-settings", "/no/such/file"},
                                                           {"--data-dir", ""},
                                                           {"--data-dir="}}) {
    // New streams for each case, so the count of lines is that of one mistake alone.
    std::ostringstream out, errors;
    EXPECT_EQ(std::get<Exit>(ParseOptions(arguments, out, errors)).status, 2);
    EXPECT_EQ(std::ranges::count(errors.str(), '\n'), 1) << errors.str();
  }
}

}  // namespace
}  // namespace sorvane
