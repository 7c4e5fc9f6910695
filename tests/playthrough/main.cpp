// The automatic player's command line.
#include <sys/resource.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <CLI/CLI.hpp>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Screen.h"
#include "playthrough/Route.h"

using namespace sorvane;
using namespace sorvane::playthrough;
namespace fs = std::filesystem;

namespace {

// The defaults hold for whatever neither the route nor the command line names. The parser writes
// into this object through references, so it has to outlive the CLI::App.
struct Arguments {
  fs::path route, dataDirectory, report, archives;
  InputDevice input = InputDevice::Keyboard;
  bool verbose = false, windowed = false;
  Vec2i screen = Session::kScreen;
  RouteOptions options;
};

void Declare(CLI::App& app, Arguments& arguments) {
  const std::map<std::string, InputDevice> devices{
      {"keyboard", InputDevice::Keyboard}, {"gamepad", InputDevice::Gamepad}, {"touch", InputDevice::Touch}};
  app.add_option("route", arguments.route)->check(CLI::ExistingFile);
  // The map is captured by value because the function runs during parsing, when Declare has long
  // returned. IsMember turns unknown names away first, so at() finds its key.
  app.add_option_function<std::string>("--input",
                                       [&arguments, devices](auto& name) { arguments.input = devices.at(name); })
      ->check(CLI::IsMember(devices));
  app.add_option("--seed", arguments.options.seed);
  app.add_option("--want", arguments.options.wishes, "A wish besides the route's own");
  app.add_flag("--reload", arguments.options.reload, "Play every scene from its automatic save");
  app.add_option("--monkey", arguments.options.monkeyBursts, "Mix in so many bursts of misbehaviour");
  app.add_option("--data-dir", arguments.dataDirectory, "Keep the savegames here");
  app.add_option("--shots", arguments.options.shots, "Save pictures here");
  app.add_option("--every", arguments.options.shotInterval, "Also take a picture every so many seconds");
  app.add_option("--report", arguments.report, "Write what happened here, as JSON");
  app.add_option("--archives", arguments.archives,
                 "Play the boot archive and the bundle in this folder, such as the tests' fixture-bundle")
      ->check(CLI::ExistingDirectory);
  app.add_flag("--verbose", arguments.verbose, "Print the whole log");
  app.add_flag("--window", arguments.windowed, "Also draw a frame in twenty in a real window, and take pictures there");
  app.add_option_function<std::string>(
         "--screen",
         [&arguments](const std::string& text) {
           const auto sides = Split(text, 'x');
           // A side that is no number gives an empty optional, which compares as less than any
           // number, so the test for the smallest size rejects "widex720" too. "800" has a single
           // side, which serves as both front and back, and is rejected by the count.
           const auto width = ParseNumber<int>(sides.front()), height = ParseNumber<int>(sides.back());
           if (sides.size() != 2 || width < kNativeResolution.x || height < kNativeResolution.y) {
             throw CLI::ValidationError("--screen", fmt::format("'{}' is no size of at least 320x180", text));
           }
           arguments.screen = {*width, *height};
         },
         "Play on a screen, or in a window, of this size (1280x720)")
      ->option_text("WxH");
}

/// Plays the route undisturbed, to learn where the bursts can fall.
SceneLengths Rehearse(const Arguments& arguments, const std::vector<Step>& route, const fs::path& dataDirectory) {
  // The same seed, screen, archives, device and wishes as in the real run make the lengths fit it;
  // bursts, reloading and pictures are left out. A Failure in here is not caught by Play but ends
  // the program through main's handler.
  Session session(dataDirectory, arguments.options.seed, false, false, arguments.screen);
  session.archives = arguments.archives;
  RouteRunner(session, arguments.input, {.wishes = arguments.options.wishes}).Run(route);
  return session.report.sceneLengths;
}

/// The picture of a failure goes where the run keeps its pictures, or else beside its savegames, so that runs side by
/// side keep their own.
fs::path FailurePicture(const Arguments& arguments, const fs::path& dataDirectory) {
  // For a route street.txt without --shots this is street-failure.png in the data directory. Play
  // writes the picture there and main asks again to decide what to delete, so both must pass the
  // same arguments.
  return (arguments.options.shots.empty() ? dataDirectory : arguments.options.shots) /
         fmt::format("{}-failure.png", arguments.route.stem().string());
}

bool Play(const Arguments& arguments, const std::vector<Step>& route, const fs::path& dataDirectory) {
  const auto start = std::chrono::steady_clock::now();
  Session session(dataDirectory, arguments.options.seed, arguments.verbose, arguments.windowed, arguments.screen);
  session.archives = arguments.archives;
  // The runner keeps a reference to the session, which is therefore declared first. Both stand
  // outside the try block, as the handler still needs the position, the picture and the state.
  RouteRunner runner(session, arguments.input, arguments.options);
  bool passed = true;
  try {
    runner.Run(route);
  } catch (const std::exception& error) {
    const fs::path picture = fs::absolute(FailurePicture(arguments, dataDirectory));
    session.SavePicture(picture);
    fmt::print(stderr, "Failed at {}\n{}\n{}picture: {}\n", runner.Position(), error.what(), session.DescribeState(),
               picture.string());
    passed = false;
  }

  Report& report = session.report;
  // Set before the report is written, since ToJson includes it. The report is written for a failed
  // run as well.
  report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!arguments.report.empty()) WriteFileAtomically(fs::absolute(arguments.report), report.ToJson());
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // On Linux ru_maxrss counts units of 1024 bytes: 500000 of them are printed as 512 MB. The peak
  // is that of the whole process, a rehearsal included.
  fmt::print("{} {}: {} s of play in {:.1f} s, at most {} MB resident\n", arguments.route.stem().string(),
             passed ? "passed" : "failed", report.frames / kFramesPerSecond, report.wallSeconds,
             usage.ru_maxrss * 1024 / 1'000'000);
  return passed;
}

/// A folder of its own, never one that an earlier run left behind with its savegames and the picture of its failure.
fs::path MakeScratchFolder() {
  std::string name = (fs::temp_directory_path() / "sorvane-playthrough-XXXXXX").string();
  // mkdtemp replaces the six X in place with the name it has created, hence the writable buffer;
  // the string then holds the real path.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "no scratch folder");
  return name;
}

}  // namespace

// Leaves with 0 if the route passed, 1 if it failed while being played, and 2 if an exception got
// this far, such as a wrong option in the route or a failed rehearsal.
int main(int argc, char** argv) try {
  Arguments arguments;
  CLI::App app("Plays a route through Sorvane.");
  Declare(app, arguments);
  // The first of several parses is needed to learn which route to read. It also deals with --help
  // and with mistakes on the command line, for which the macro returns from main.
  CLI11_PARSE(app, argc, argv);

  // The route's own options come first, so that the command line overrides them.
  const std::vector<Step> route = ReadRoute(arguments.route);
  for (const Step& step : route) {
    if (step.verb == "options") app.parse(step.arguments);
  }
  // An option that is absent from a parse leaves its variable alone. With "--seed 5" in the route
  // and "--seed 7" on the command line the seed ends as 7; without the latter it stays 5.
  app.parse(argc, argv);

  const fs::path scratch = MakeScratchFolder();
  // Bursts are placed by the scene lengths, so these must be known before Play. The rehearsal has
  // a folder of its own, which keeps its savegames out of the real run.
  if (arguments.options.monkeyBursts > 0)
    arguments.options.sceneLengths = Rehearse(arguments, route, scratch / "rehearsal");
  const fs::path dataDirectory = arguments.dataDirectory.empty() ? scratch : arguments.dataDirectory;
  const bool passed = Play(arguments, route, dataDirectory);
  // A failure's picture may lie in the scratch folder, which is then kept for it.
  if (passed || !FailurePicture(arguments, dataDirectory).string().starts_with(scratch.string())) {
    fs::remove_all(scratch);
  } else {
    // Removing a folder that does not exist is no error, so this also holds for a run without a
    // rehearsal.
    fs::remove_all(scratch / "rehearsal");
  }
  return passed ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 2;
}
