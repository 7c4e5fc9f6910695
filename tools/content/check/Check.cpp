#include "check/Check.h"

#include "check/Inspection.h"
#include "driver/Archives.h"

namespace content {
namespace {

void Provide(const Files& files) {
  // Of sounds and fonts, most of the bundle's weight, the check only asks whether they are there.
  for (const auto& [name, bytes] : files) {
    engine::Content::Current().Put(name, name.ends_with(".ogg") || name.ends_with(".ttf") ? std::string() : bytes);
  }
}

/// The scenes of the boot archive are shown before the bundle is there, so they must be whole without it.
void CheckBootArchive(Build& build, Inspection& inspection) {
  const engine::World world;
  const Files files = BootFiles(build);
  Provide(files);
  std::set<Problem> problems = build.output.problems;
  CheckObjects(inspection, files);
  for (const Problem& problem : std::exchange(build.output.problems, problems)) {
    if (problems.contains(problem)) continue;
    build.output.Error(problem.where, "in the boot archive, whose files boot.yaml lists: " + problem.message);
  }
}

}  // namespace

void Check(Build& build, const Script& script, const Directors& directors, const CodeNames& names) {
  Inspection inspection(build, script, directors, names);
  build.output.Try([&] {
    const engine::World world;
    Provide(build.output.files);
    CheckObjects(inspection, build.output.files);
    CheckTexts(inspection);
    CheckDialogues(inspection);
    CheckCodeNames(inspection);
    CheckStory(inspection);
  });
  build.output.Try([&] { CheckBootArchive(build, inspection); });
}

}  // namespace content
