/*
 * Loads small scenes from JSON put into the current content, and checks how references are
 * resolved, when a new scene replaces the old, and what is left after a failure. Loads either
 * finish within one call or go on over several steps, where they can be held back before they take
 * effect.
 */
#include "engine/assets/Scenes.h"

#include "engine/core/TypeRegistry.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::HasSubstr;

class Lamp : public Component {
 public:
  static void Describe(Type<Lamp>& type) {
    type.Field("bulb", &Lamp::bulb);
    type.Field("watts", &Lamp::watts);
  }

  Ref<Object> bulb;
  int watts = 0;
  bool knewBulbWhenCreated = false;

 private:
  // Notes what the reference held at this very moment, as a look after the load could not tell
  // when it was filled in.
  void OnCreated() override { knewBulbWhenCreated = bool(bulb); }
};

class SceneLoading : public WorldTest {
 protected:
  SceneLoading() {
    // Scene files name the component by its type, which has to be registered before one is loaded.
    TypeRegistry::Global().Add<Lamp>();
    // The Bulb outside the Lamp comes first, so a search that took the first match would find the
    // wrong one.
    Put("Hall", R"({"name": "Bulb"},
        {"name": "Lamp", "components": [{"type": "Lamp", "fields": {"bulb": "Bulb", "watts": 40}}], "children": [{"name": "Bulb"}]},
        {"name": "Guest"})");
    Put("Yard", R"({"name": "Gate"})");
  }
  static void Put(std::string_view name, std::string objects) {
    Content::Current().Put(Scenes::FileOf(name), R"({"objects": [)" + objects + "]}");
  }

  Scenes& scenes = Scenes::Current();
};

TEST_F(SceneLoading, ReferencesFindTheNearestNamesakeBeforeAnyCallback) {
  ASSERT_TRUE(scenes.LoadNow("Hall"));
  const auto lamp = Find<Lamp>();
  EXPECT_EQ(lamp->bulb->Path(), "Lamp/Bulb");
  EXPECT_EQ(lamp->watts, 40);
  EXPECT_TRUE(lamp->knewBulbWhenCreated);
}

TEST_F(SceneLoading, AHeldLoadLeavesTheOldSceneAndThenReplacesAllButWhatIsKept) {
  ASSERT_TRUE(scenes.LoadNow("Hall"));
  FindObject("Guest")->KeepAcrossLoads();
  const auto load = scenes.Load("Yard");
  // Set before the first step, so that the load cannot take effect before it is held.
  load->allowActivation = false;
  Step(10);
  EXPECT_EQ(load->progress, SceneLoad::kReadyToActivate);
  EXPECT_TRUE(Find<Lamp>());

  load->allowActivation = true;
  ASSERT_TRUE(StepUntil([&] { return load->isDone; }));
  EXPECT_FALSE(Find<Lamp>());
  EXPECT_TRUE(FindObject("Guest") && FindObject("Gate"));

  // An additive load brings the Lamp back but leaves Yard the active scene, and unloading Hall
  // must then take only Hall's objects.
  ASSERT_TRUE(scenes.LoadNow("Hall", SceneMode::Additive));
  EXPECT_EQ(scenes.ActiveName(), "Yard");
  scenes.Unload("Hall");
  Step();
  EXPECT_FALSE(Find<Lamp>());
  EXPECT_TRUE(FindObject("Gate"));
}

TEST_F(SceneLoading, AMissingOrBrokenSceneLeavesTheOldOne) {
  ASSERT_TRUE(scenes.LoadNow("Yard"));
  // Within the surrounding text this is an object that never closes, so the file exists but cannot
  // be parsed.
  Put("Ruin", "{");
  for (const char* name : {"Nowhere", "Ruin"}) {
    const auto load = scenes.Load(name);
    ASSERT_TRUE(StepUntil([&] { return load->isDone; }));
    EXPECT_TRUE(load->failed);
    EXPECT_THAT(log.TakeProblems(), testing::Contains(HasSubstr(name)));
    EXPECT_TRUE(FindObject("Gate"));
  }
}

}  // namespace
}  // namespace engine
