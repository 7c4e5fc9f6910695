// The fixture for tests on the street, with a keyboard to play by.
#pragma once

#include "characters/Cast.h"
#include "engine/host/HeadlessHost.h"
#include "game-support/Street.h"
#include "game-support/Watching.h"
#include "input/InputScopes.h"
#include "support/WorldTest.h"

namespace sorvane {

class StreetTest : public WorldTest {
 protected:
  StreetTest() {
    if (watching) Watching::ShowEveryEffect();
  }

  /// Holds the keys until the condition is met, and lets the player come to rest.
  [[nodiscard]] bool Hold(std::initializer_list<Key> keys, const std::function<bool()>& condition) {
    for (const Key key : keys) host.Post(KeyEvent{key, true});
    const bool met = StepUntil(condition);
    for (const Key key : keys) host.Post(KeyEvent{key, false});
    Step(3);
    return met;
  }
  void HoldFor(std::initializer_list<Key> keys, float seconds) {
    const float end = Time::Now() + seconds;
    EXPECT_TRUE(Hold(keys, [end] { return Time::Now() >= end; }));
  }
  [[nodiscard]] bool RunTo(float x) {
    const bool left = x < player->Position().x;
    return Hold({left ? Key::A : Key::D, Key::Shift}, [&] { return left == (player->Position().x <= x); });
  }
  /// A short cut for tests that are not about getting there.
  void PutPlayerAt(Vec2 place) {
    player->SetPosition(place);
    Step(3);
  }

  static bool IsFree() { return InputScopes::StackContents() == std::vector{InputScope::Player}; }
  [[nodiscard]] bool BecomesFree() { return StepUntil(IsFree); }
  /// Presses the interact key; true if that took control and gave it back.
  [[nodiscard]] bool Use() {
    host.Press(Key::E);
    return !IsFree() && BecomesFree();
  }

  HeadlessHost host;
  /// Set $SORVANE_WINDOW to watch the street in a window of that size.
  std::unique_ptr<Watching> watching = Watching::FromEnvironment();
  Ref<StreetDirector> director = EnterStreet();
  Ref<PlayerController> player = Cast::Dize();
};

}  // namespace sorvane
