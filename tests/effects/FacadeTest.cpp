/*
 * Checks that a facade fades out and back as the player walks past, and that a window holds at
 * most two cloud reflections. Both wait on simulated time, the second until a cloud has gone and
 * been replaced.
 */
#include "effects/Clouds.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game-support/StreetTest.h"
#include "scenes/SceneBindings.h"
#include "scenes/SceneHandler.h"

namespace sorvane {
namespace {

using Facades = StreetTest;

TEST_F(Facades, OneFadesBetweenNothingAndItsAuthoredAlphaAsThePlayerPasses) {
  const auto front = Instantiate("Test Facade", {.position = Vec2{8, 0}})->Get<SpriteRenderer>();
  // Read before the player moves, since the fade changes this same value.
  const float authored = front->color.a;
  ASSERT_TRUE(RunTo(7.5f));
  StepSeconds(1);
  EXPECT_EQ(front->color.a, 0);
  ASSERT_TRUE(RunTo(11));
  StepSeconds(1);
  EXPECT_EQ(front->color.a, authored);
}

TEST_F(Facades, AWindowNeverReflectsMoreThanTwoClouds) {
  Object& window = Object::Create("Window");
  window.Add<SpriteMask>();
  window.Add<CloudReflectionSpawner>()->templatesSettings =
      std::make_shared<const TemplatesSettings>(TemplatesSettings{{{Asset<Template>("Test Clouds")}}});
  // Three scene notifications ask for clouds three times, yet two must remain the limit.
  for (int scene = 0; scene < 3; ++scene) SceneHandler::OnEngineSceneLoaded(*SceneBindings::Instance());
  Step();
  ASSERT_EQ(window.ChildCount(), 2);

  const auto first = Find<Clouds>();
  first->FSpeed = 100;
  // The reference turns false once its cloud is destroyed; a count of two afterwards means another
  // took its place.
  EXPECT_TRUE(StepUntil([&] { return !first; }));
  EXPECT_EQ(window.ChildCount(), 2);
}

}  // namespace
}  // namespace sorvane
