// A quiet ride from the villa to the hotel. No road of the story takes it.
#include "directors/Staging.h"
#include "scenes/SceneDirectorTrainsitionBase.h"

namespace sorvane {
namespace {

class SceneDirector_I3_I4 : public SceneDirectorTrainsitionBase {
 public:
  SceneDirector_I3_I4()
      : SceneDirectorTrainsitionBase({.id = StorySceneId::I3_I4,
                                      .name = "scenes.I3_I4.name",
                                      .place = "scenes.trainsition.place",
                                      .date = "scenes.I3_I4.date",
                                      .timeOfDay = TimeOfDay::Night}) {}

 private:
  void InitializeScene() override { SetHeartRate(80); }

  Routine TrainsitionCutscene() override {
    co_await BoardAndFollowPlayer();
    co_await Seconds(7);
    player->Stop();
    StartSceneTransition(StorySceneId::I4, true);
  }
};

}  // namespace

void AddSceneDirector_I3_I4(TypeRegistry& types) { types.Add<SceneDirector_I3_I4>(); }

}  // namespace sorvane
