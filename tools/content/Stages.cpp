#include "Stages.h"

#include "pictures/PictureStage.h"
#include "scenes/SceneStage.h"
#include "sound/SoundStage.h"
#include "words/VoiceoverAssets.h"

namespace content {

Script RunStages(Build& build) {
  // Those with slow jobs come first, so that no core is left working alone at the end.
  constexpr void (*kStages[])(Build&) = {
      CompileSounds,
      CompilePictures,
      CompileScenes,
      CopyFiles,
  };
  for (const auto stage : kStages) build.output.Try([&] { stage(build); });
  Script script = CompileScript(build);
  build.output.Try([&] { CompileVoiceoverAssets(build, script); });
  build.RunJobs();
  return script;
}

}  // namespace content
