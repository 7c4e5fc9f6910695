/*
 * Drives visual effects through the running game and checks what they leave on objects and
 * components. Each test places the player, camera or a prepared object, lets simulated time pass,
 * then reads public state such as outlines, particle counts, light intensity or the current
 * animation state. Effects that take time are given a wait before they are read, and blinking is
 * judged by counting frames instead of looking once.
 */
#include "effects/Commercials.h"
#include "effects/Parallaxers.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light2D.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game-support/StreetTest.h"
#include "persistence/SettingsManager.h"
#include "scenes/SceneHandler.h"
#include "utility/Tags.h"

namespace sorvane {
namespace {

using Effects = StreetTest;

TEST_F(Effects, HighlightModeOutlinesWhatCanBeUsedAndTheTargetStaysWhite) {
  const auto rim = [](const char* name) { return FindObject(name)->Get<SpriteRenderer>()->outline; };
  // With its collider off the Radio is expected to get no outline, even while the mode is on.
  FindObject("Radio")->Get<Collider>()->SetEnabled(false);
  PutPlayerAt({8, 1});
  host.Press(Key::H);
  EXPECT_EQ(rim("Bench"), kWhite);
  EXPECT_GT(rim("CigOMat").a, 0);
  EXPECT_GT(rim("Gary").a, 0);
  EXPECT_NE(rim("Gary"), rim("CigOMat"));
  EXPECT_EQ(rim("Radio").a, 0);

  // The second press ends the mode. The Bench stays white in both states, so its outline must not
  // be cleared along with the others.
  host.Press(Key::H);
  EXPECT_EQ(rim("CigOMat").a, 0);
  EXPECT_EQ(rim("Bench"), kWhite);
}

TEST_F(Effects, RainAndPuddlesFollowTheirVideoSettings) {
  const auto puddle = Instantiate("Test Puddle");
  const auto drops = FindObject("Rain")->FindChild("Drops");
  auto& video = SettingsManager::CurrentSettings()->video;
  // Going off, on and off again tests both directions of each switch. Reflections get the opposite
  // value, so mixing up the two settings would show.
  for (const bool particles : {false, true, false}) {
    video.particles = particles;
    video.reflections = !particles;
    SettingsManager::TriggerVideoSettingsUpdate();
    SceneHandler::Instance()->SwitchToWeather(Weather::Rain);
    EXPECT_EQ(drops->IsActive(), particles);
    EXPECT_EQ(puddle->IsActive(), !particles);
  }
}

TEST_F(Effects, ADropSplashesAndFallsOnAsTheRoofsTagSays) {
  const auto roof = Instantiate("Test Roof", {.position = Vec2{0, 50}});
  const auto system = [&](const char* name) { return roof->FindChild(name)->Get<ParticleSystem>(); };
  // The first tuple fixes the element type; the braced ones after it are converted to that type.
  for (const auto& [tag, splashes, runOff] : {std::tuple{&*Tags::RainSplashContinue, 1, 1},
                                              {Tags::RainSplashNoContinue, 1, 0},
                                              {Tags::RainNoSplashNoContinue, 0, 0}}) {
    roof->FindChild("Roof")->SetTag(tag);
    // At 6 a second the drop covers 3 in the half second waited, more than the 2 between its start
    // and the roof's position.
    system("Drops")->EmitAt({0, 52}, Vec2(0, -6));
    StepSeconds(0.5);
    EXPECT_EQ(system("Splashes")->Particles().size(), splashes) << tag;
    EXPECT_EQ(system("Run-off")->Particles().size(), runOff) << tag;
    // Lets this round's particles die out, because the next round expects exact counts and a
    // leftover would be added to them.
    StepSeconds(2);
  }
}

TEST_F(Effects, LightsBlinkAndAnswerThePlayerAndTheView) {
  Instantiate("Test Lights", {.position = Vec2{11, 1}});
  const auto light = [](const char* name) { return FindObject(name)->Get<Light2D>(); };
  const auto framesLit = [&](const char* name) {
    int lit = 0;
    // The state is read before each step, over two seconds. A light that is on half the time
    // therefore gives about kFramesPerSecond, and the tolerance of 3 covers where in its cycle the
    // count begins.
    for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame, Step()) lit += light(name)->IsEnabled();
    return lit;
  };
  EXPECT_NEAR(framesLit("Blinker"), kFramesPerSecond, 3);
  EXPECT_EQ(framesLit("Far sign"), 0);

  PutPlayerAt({11, 1});
  StepSeconds(3);
  EXPECT_FLOAT_EQ(light("Porch light")->intensity, 0.8f);

  PutPlayerAt({4, 1});
  // The same light that stayed dark in every frame before must blink once it stands near the
  // player.
  FindObject("Far sign")->SetPosition({6, 3});
  StepSeconds(3);
  EXPECT_EQ(light("Porch light")->intensity, 0);
  EXPECT_NEAR(framesLit("Far sign"), kFramesPerSecond, 3);
}

TEST_F(Effects, EachParallaxLayerFollowsTheCameraByItsShare) {
  const auto layers = Find<Parallaxers>();
  ASSERT_TRUE(RunTo(20));
  const Vec2 camera = Camera::Main()->Position();
  // Near the origin every share of the camera's position is close to zero and any divisor would
  // pass. At x = 14 the foreground belongs at -14 and the very front background at 2.
  ASSERT_GT(camera.x, 10);
  for (const auto& [layer, divisor] :
       {std::pair{layers->Foreground, -1.f}, {layers->BackgroundVeryFront, 7}, {layers->BackgroundMostBack, 1.1f}}) {
    EXPECT_LT(Distance(layer->Position(), camera / divisor), 1e-3) << layer->Name();
  }
}

TEST_F(Effects, ABillboardGoesRoundAllItsAdsUntilABroadcastTakesOver) {
  const auto screen = Find<CommercialBillboard>()->Get<Animator>();
  std::set<std::string> shown;
  for (int second = 0; second < 85; ++second) {
    StepSeconds(1);
    shown.emplace(screen->CurrentState().name);
  }
  // The set holds each state seen at the one-second samples once; "static" is no ad and must not
  // be counted among the ten.
  shown.erase("static");
  EXPECT_EQ(shown.size(), 10);
  EXPECT_TRUE(screen->Get<AudioSource>()->clip);

  Find<CommercialManager>()->DisplaySpecialVideo("liberators-loop");
  StepSeconds(20);
  EXPECT_EQ(screen->CurrentState().name, "liberators-loop");
}

}  // namespace
}  // namespace sorvane
