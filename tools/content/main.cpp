// sorvane-content: builds the bundle from content/, and checks it.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "Stages.h"
#include "app/ComponentTypes.h"
#include "check/Check.h"
#include "driver/Archives.h"
#include "driver/Icon.h"
#include "engine/core/Files.h"

namespace {

// What the command line sets. An empty output path means that this output is not wanted.
struct Options {
  std::vector<std::filesystem::path> sources{"content"};
  std::filesystem::path out, unpacked, cache;
  std::string only;
  bool keepGoing = false;
};

// The two destinations are independent: either, both or neither may be written. Icons are made
// from the finished files and go out only along with the archives.
void Write(const content::Build& build, const Options& options) {
  if (!options.out.empty()) {
    content::WriteArchives(build, options.out);
    for (const auto& [name, bytes] : content::Icons(build.output.files)) {
      engine::WriteFileAtomically(options.out / "icons" / name, bytes);
    }
  }
  if (options.unpacked.empty()) return;
  for (const auto& [name, bytes] : build.output.files) engine::WriteFileAtomically(options.unpacked / name, bytes);
}

// Reads, builds, checks, reports and then writes, so that without --keep-going a single problem
// leaves the output folders untouched.
int Run(const Options& options) {
  content::Build build(content::ReadSources(options.sources), options.cache);
  const content::Script script = content::RunStages(build);
  // The check runs the game's code, so whoever wants a bundle at any price gets it first.
  if (options.keepGoing) Write(build, options);
  sorvane::RegisterComponentTypes();
  content::Check(build, script, content::FindDirectors(), content::CodeNames::OfTheGame());

  const auto& problems = build.output.problems;
  // The filter is passed to the report alone. The exit code below looks at all problems, so a run
  // can fail although the filter shows none.
  fmt::print(stderr, "{}", content::Report(build.output, options.only));
  // The output was written before the check, so there is nothing left to write here.
  if (options.keepGoing) return EXIT_SUCCESS;
  if (!problems.empty()) return EXIT_FAILURE;
  Write(build, options);
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app("Builds Sorvane's bundle from its sources, and checks it. See docs/content.md.");
  app.add_option("sources", options.sources, "Source folders, later ones laid over earlier ones (default: content)")
      ->check(CLI::ExistingDirectory);
  app.add_option("--out", options.out,
                 "Write the boot archive, the bundle, the manifest and the icons into this folder");
  app.add_option("--unpacked", options.unpacked, "Write the bundle's files one by one into this folder");
  app.add_option("--cache", options.cache,
                 "Keep pictures and sound here between runs; SORVANE_CONTENT_CACHE overrides it");
  app.add_option("--only", options.only, "Show only the mistakes in files whose path holds this text");
  app.add_flag("--keep-going", options.keepGoing, "Report mistakes, but write what could be built and succeed");
  // The macro returns from main by itself after a bad argument or --help, so nothing below runs
  // then.
  CLI11_PARSE(app, argc, argv);
  // Read after parsing, so that it replaces whatever --cache has set.
  if (const char* sharedCache = std::getenv("SORVANE_CONTENT_CACHE")) options.cache = sharedCache;

  try {
    return Run(options);
  } catch (const content::Mistake& mistake) {
    // Caught ahead of the general handler because only a Mistake has a place to print. Both
    // handlers end in the failure code below.
    fmt::print(stderr, "{}: {}\n", mistake.where.Text(), mistake.what());
  } catch (const std::exception& error) {
    fmt::print(stderr, "sorvane-content: {}\n", error.what());
  }
  return EXIT_FAILURE;
}
