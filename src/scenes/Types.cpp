// The components of this folder that content can name.
#include "engine/core/TypeRegistry.h"
#include "scenes/Captions.h"
#include "scenes/EventWatcher.h"
#include "scenes/LevelSectionManager.h"
#include "scenes/LoadAssets.h"
#include "scenes/Loaders.h"
#include "scenes/MenuDirectors.h"
#include "scenes/SceneBindings.h"
#include "scenes/SceneConditions.h"
#include "scenes/SceneEventDispatcher.h"
#include "scenes/SceneEventTrigger.h"
#include "scenes/SceneHandler.h"
#include "scenes/ScreenLoading.h"
#include "scenes/TestingVariables.h"
#include "scenes/TimeManager.h"
#include "scenes/TimeOfDayAdjusters.h"
#include "scenes/Trainsition.h"

namespace sorvane {

// The types are template arguments, so a new component needs both its header among the includes
// and a line here. A class that is renamed or removed breaks the build at its line, while one that
// is merely left out of the list compiles without a word and stays unregistered by this function.
void RegisterScenesTypes(engine::TypeRegistry& types) {
  types.Add<DateAndPlace>();
  types.Add<DateAndPlaceManager>();
  types.Add<CutsceneSymbol>();
  types.Add<EventWatcher>();
  types.Add<SectionData>();
  types.Add<LevelSectionManager>();
  types.Add<SectionSetter>();
  types.Add<LoadAssets>();
  types.Add<ZIVLoader>();
  types.Add<DataLoader>();
  types.Add<ContentDownloader>();
  types.Add<SceneDirector_ProfileSelection>();
  types.Add<SceneDirector_MainMenu>();
  types.Add<SceneDirector_Template>();
  types.Add<SceneDirector_TrainsitionTemplate>();
  types.Add<SceneBindings>();
  types.Add<SceneConditional>();
  types.Add<GameStateSceneCondition>();
  types.Add<StorySceneCondition>();
  types.Add<TimeOfDaySceneCondition>();
  types.Add<WeatherSceneCondition>();
  types.Add<SceneEventDispatcher>();
  types.Add<SceneEventTrigger>();
  types.Add<SceneHandler>();
  types.Add<ScreenLoading>();
  types.Add<TestingVariables>();
  types.Add<TestingSpawnPosition>();
  types.Add<TimeManager>();
  types.Add<LightAdjuster>();
  types.Add<SpriteAdjuster>();
  types.Add<ImageAdjuster>();
  types.Add<SeamlessLightAdjuster>();
  // The last three come from Trainsition.h. The manager declares no Describe, whereas the element
  // and the spawner each have a static one that names their fields, so a type can be added with or
  // without it.
  types.Add<TrainsitionSceneManager>();
  types.Add<TrainsitionElement>();
  types.Add<TrainsitionSpawner>();
}

}  // namespace sorvane
