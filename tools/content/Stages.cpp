#include "Stages.h"

#include "pictures/PictureStage.h"
#include "scenes/SceneStage.h"

namespace content {

void RunStages(Build& build) {
  // Those with slow jobs come first, so that no core is left working alone at the end.
  constexpr void (*kStages[])(Build&) = {
      CompilePictures,
      CompileScenes,
      CopyFonts,
  };
  for (const auto stage : kStages) build.output.Try([&] { stage(build); });
  build.RunJobs();
}

}  // namespace content
