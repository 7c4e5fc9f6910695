/*
 * Packs the files of a finished build, so it runs after RunJobs has merged the jobs' results into
 * the output.
 */
#include "driver/Archives.h"

#include "driver/Text.h"
#include "driver/Yaml.h"
#include "driver/Zip.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/Files.h"

namespace content {

Files BootFiles(const Build& build) {
  const Source* list = build.Find("boot.yaml");
  const Node patterns = list ? ParseYaml(*list) : Node{};
  Files files;
  for (const Node& pattern : patterns.AsList()) {
    for (const auto& file : build.output.files) {
      // The pattern's '*' crosses '/' as well, since Matches calls fnmatch without flags. A file
      // that two patterns match goes in once.
      if (Matches(pattern.AsText(), file.first)) files.insert(file);
    }
  }
  return files;
}

void WriteArchives(const Build& build, const std::filesystem::path& folder) {
  const std::string bundle = Zip(build.output.files);
  engine::WriteFileAtomically(folder / engine::kBundleName, bundle);
  engine::WriteFileAtomically(folder / engine::kManifestName, engine::Manifest::Of(bundle).Text());
  engine::WriteFileAtomically(folder / engine::kBootArchiveName, Zip(BootFiles(build)));
}

}  // namespace content
