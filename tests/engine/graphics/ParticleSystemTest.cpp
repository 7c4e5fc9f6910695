/*
 * Runs particle systems in a stepped world and checks how many particles live, and where falling
 * ones end.
 */
#include "engine/graphics/ParticleSystem.h"

#include "engine/physics/Shapes.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using ParticleSystemTest = WorldTest;

TEST_F(ParticleSystemTest, EmitsAtItsRateWithoutTouchingTheWorldsRandomStream) {
  // A copy of the world's stream foretells its next value without using it up.
  const float expected = RandomSource(world.random).Value();
  const auto system = Spawn<ParticleSystem>();
  system->rate = 30;
  system->area = {4, 4};
  StepSeconds(3);
  EXPECT_NEAR(system->Particles().size(), 30, 1);
  EXPECT_EQ(Random::Value(), expected);

  system->destroyWhenDone = true;
  system->Stop();
  StepSeconds(0.5);
  // The particles live for one second, so half a second after Stop about half of the 30 are left.
  EXPECT_NEAR(system->Particles().size(), 15, 1);
  StepSeconds(0.6);
  EXPECT_FALSE(system);
}

TEST_F(ParticleSystemTest, DropsEndOnTaggedCollidersOnly) {
  const auto awning = Spawn<BoxCollider>(), roof = Spawn<BoxCollider>();
  awning->SetPosition({0, -2});
  roof->SetPosition({0, -4});
  roof->object.SetTag("RainSplashContinue");

  const auto rain = Spawn<ParticleSystem>();
  rain->Stop();
  rain->collideWithTag = "Rain";
  std::vector<ParticleCollision> hits;
  rain->OnCollision.Subscribe(rain.Get(), [&](const ParticleCollision& hit) { hits.push_back(hit); });
  rain->EmitAt({0, 0}, Vec2(0, -20));
  StepSeconds(0.5);

  ASSERT_EQ(hits.size(), 1);
  EXPECT_EQ(hits[0].other, &roof->object);
  // The roof's top edge: -4 plus half its height of one.
  EXPECT_NEAR(hits[0].point.y, -3.5, 0.05);
  EXPECT_TRUE(rain->Particles().empty());
}

}  // namespace
}  // namespace engine
