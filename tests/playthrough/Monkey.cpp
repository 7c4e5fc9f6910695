#include "playthrough/Monkey.h"

#include "engine/graphics/Screen.h"
#include "input/InputScopes.h"

namespace sorvane::playthrough {
namespace {

void Hit(Session& session, Key key, int heldFrames) {
  // Quitting and changing the settings are not what is being tried.
  if (InputScopes::ActiveScope() == InputScope::Pause) key = Key::Escape;
  session.Post(KeyEvent{key, true});
  session.Frames(heldFrames);
  session.Post(KeyEvent{key, false});
  session.Frame();
}

void MashKeys(Session& session, RandomSource& random) {
  constexpr std::array kKeys{Key::E, Key::E, Key::Enter, Key::Space, Key::Tab, Key::C, Key::H, Key::N, Key::A, Key::D, Key::W, Key::S, Key::Escape, Key::Backspace};
  for (int i = 0; i < 150 && StorySceneIds::IsGameScene(session.Scene()); ++i) Hit(session, kKeys[random.Range(0, static_cast<int>(kKeys.size()))], random.Range(1, 8));
}

void RunAbout(Session& session, RandomSource& random) {
  session.Post(KeyEvent{Key::Shift, true});
  for (int i = 0; i < 12; ++i) Hit(session, i % 2 == 0 ? Key::A : Key::D, random.Range(10, 150));
  session.Post(KeyEvent{Key::Shift, false});
}

template <Key Toggle>
void Fiddle(Session& session, RandomSource& random) {
  for (int i = 0; i < 15 && StorySceneIds::IsGameScene(session.Scene()); ++i) {
    Hit(session, Toggle, 1);
    session.Frames(random.Range(0, 60));
  }
}

void LookAway(Session& session, RandomSource& random) {
  World::Current().SetFocus(false);
  session.Frames(random.Range(1, 200));
  World::Current().SetFocus(true);
}

void Resize(Session& session, RandomSource& random) {
  const Vec2i size = Screen::Size();
  Screen::SetSize({random.Range(200, 2500), random.Range(150, 1400)});
  session.Frames(random.Range(1, 100));
  Screen::SetSize(size);
}

void Unplug(Session& session, RandomSource& random) {
  session.Post(GamepadConnectedEvent{0, "Loose cable"});
  session.Post(GamepadAxisEvent{0, GamepadAxis::LeftX, 1});
  session.Frames(random.Range(1, 60));
  session.Post(GamepadDisconnectedEvent{0});
}

struct Burst {
  const char* name;
  void (*run)(Session&, RandomSource&);
};

constexpr Burst kBursts[] = {
    {"mashing keys", MashKeys}, {"mashing keys", MashKeys}, {"running about", RunAbout},
    {"the communicator", Fiddle<Key::Tab>}, {"the pause menu", Fiddle<Key::Escape>}, {"losing the focus", LookAway},
    {"resizing", Resize}, {"unplugging", Unplug},
};

}  // namespace

std::string RunBurst(Session& session, RandomSource& random) {
  const Burst& burst = kBursts[random.Range(0, static_cast<int>(std::size(kBursts)))];
  burst.run(session, random);
  session.Frames(2);
  return burst.name;
}

}  // namespace sorvane::playthrough
