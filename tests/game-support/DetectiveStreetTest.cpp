/*
 * Plays a street scene by keyboard, touch or gamepad and records the story events that the scene
 * asks for. The constructor prepares the content, creates savegame 0 and then enters the street,
 * which loads that savegame. Move, Choose and ToggleCell all end in Use, which turns one action
 * into input for the device under test. The events travel from ListeningDirector to HeardEvents
 * through one per-world list.
 */
#include "game-support/DetectiveStreetTest.h"

#include "app/ComponentTypes.h"
#include "cameras/FadeSettings.h"
#include "communicator/CellUIManager.h"
#include "engine/assets/Scenes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "input/InputScopes.h"
#include "persistence/GameCell.h"
#include "persistence/GameState.h"
#include "persistence/SavegameManager.h"
#include "scenes/SceneDirectorBase.h"
#include "scenes/SceneHandler.h"

namespace sorvane {
namespace {

/// The number pad knows its code by the name of the place.
constexpr char kPlace[] = "I-1_DizesQuarter";
// The connection event and the later button events must carry the same id.
constexpr int kGamepad = 1;

struct Heard {
  std::vector<std::string> events;
};

class ListeningDirector : public SceneDirectorBase {
 public:
  ListeningDirector()
      : SceneDirectorBase(
            {.id = StorySceneId::I2, .engineScene = kPlace, .place = "fixture.street", .date = "fixture.street"}) {
    SceneEvent(kPlace, [] { return Note(kPlace); });
  }

  // Answers for whatever id is asked, so an event needs no registration to be recorded.
  Routine GetSceneEvent(const std::string& id) override { return Note(id); }

 private:
  // The id is taken by value because a coroutine keeps its own copy of such a parameter, while a
  // reference could dangle by the time the body runs. The scene's own event and "opened-cell" are
  // left out of the list.
  static Routine Note(std::string id) {
    if (id != kPlace && id != "opened-cell") PerWorld<Heard>().events.push_back(id);
    co_return;
  }
};

}  // namespace

DetectiveStreetTest::DetectiveStreetTest(InputDevice inputDevice) : device(inputDevice) {
  RegisterComponentTypes();
  TypeRegistry::Global().Add<ListeningDirector>();
  Content& content = Content::Current();
  for (const char* archive : {"boot.zip", "bundle.zip"}) {
    content.Mount(std::filesystem::path(SORVANE_BUILD_DIR) / "fixture-bundle" / archive);
  }
  // The archives must be mounted before this read, since value() throws if the scene is absent.
  // The street is stored again under the name that the director gives as its engine scene.
  content.Put(Scenes::FileOf(kPlace), content.Read(Scenes::FileOf("Detective Street")).value());
  content.Put("templates/Scene Directors.json",
              R"({"components": [{"type": "SceneDirector_ProfileSelection"}, {"type": "ListeningDirector"}]})");
  content.Put("dialogindex.txt", "20=sleeper\n32=sleeper\n");
  content.Put("Dialogs/sleeper.xml", R"(<Dialog><title lsref="fixture.title"/><DialogOptions><DialogOption name="1">
      <speaker id="gary" lsref="characters.gary"/><inhalt lsref="fixture.line"/></DialogOption></DialogOptions></Dialog>)");

  Scenes::Current().LoadNow("Profile Selection");
  StepSeconds(3);
  SavegameManager::Instance()->CreateSavegame(0, {}, {}, {.numberOfAvailableCigarettes = 3, .heartRate = 80});
  if (device == InputDevice::Gamepad) host.Post(GamepadConnectedEvent{.id = kGamepad});
  EnterStreet();
  if (device == InputDevice::Touch) host.Tap({640, 500});
  StepSeconds(1);
}

// Savegame 0 must already exist. Returns once the player has control, or records a failure if that
// does not happen.
void DetectiveStreetTest::EnterStreet() {
  SavegameManager::Instance()->LoadSavegame(0);
  SceneHandler::Instance()->SwitchToStoryScene(StorySceneId::I2, FadeSettings::FadeWithoutAudio, true);
  EXPECT_TRUE(StepUntil([] { return InputScopes::ActiveScope() == InputScope::Player; }));
}

// The reference is to the list itself, so a test can clear it between two actions.
std::vector<std::string>& DetectiveStreetTest::HeardEvents() { return PerWorld<Heard>().events; }

// The path is looked up for touch alone, which is why Move can pass an empty one. For a gamepad,
// press and release are both posted before the first step.
void DetectiveStreetTest::Use(Key key, GamepadButton button, std::string_view touchTarget) {
  if (device == InputDevice::Keyboard) host.Press(key);
  if (device == InputDevice::Touch) host.Tap(VisibleScreenRectOf(Shown(touchTarget)).Centre());
  if (device == InputDevice::Gamepad) {
    for (const bool down : {true, false}) host.Post(GamepadButtonEvent{kGamepad, button, down});
    Step(2);
  }
  Step(2);
}

void DetectiveStreetTest::Move(MoveDirection direction) {
  constexpr std::pair<Key, GamepadButton> kByDirection[] = {{Key::Up, GamepadButton::Up},
                                                            {Key::Down, GamepadButton::Down},
                                                            {Key::Left, GamepadButton::Left},
                                                            {Key::Right, GamepadButton::Right}};
  // The direction's numeric value is the index, so the rows above must keep the order of the
  // enum's values.
  const auto [key, button] = kByDirection[static_cast<int>(direction)];
  Use(key, button, {});
}

void DetectiveStreetTest::Choose(std::string_view control) {
  const Object& target = Shown(control);
  if (device == InputDevice::Touch) {
    DragIntoView(target);
  } else {
    NavigateTo(*target.Get<Selectable>());
    StepSeconds(1);
    // Navigation must also have scrolled the control into view: at most 2 units of its height may
    // be clipped.
    EXPECT_NEAR(VisibleScreenRectOf(target).height, ScreenRectOf(target).height, 2) << control << " is out of sight";
  }
  Use(Key::Enter, GamepadButton::South, control);
}

// Searches breadth first from the selected control, so the route found has the fewest moves.
// Something selectable must be selected at the start. If the goal is the start itself, the route
// is empty and no key is pressed.
void DetectiveStreetTest::NavigateTo(const Selectable& goal) {
  const Selectable* start = EventSystem::Current().Selected()->Get<Selectable>().Get();
  std::map<const Selectable*, std::vector<MoveDirection>> ways{{start, {}}};
  for (std::deque open{start}; !open.empty(); open.pop_front()) {
    for (const auto& [direction, name] : EnumEntries<MoveDirection>()) {
      const Selectable* next = open.front()->Neighbour(direction).Get();
      // The emplace copies the route of the current control and fails for one already reached,
      // which keeps the first route and ends loops. If Down and then Right reach a control, its
      // route becomes {Down, Right}.
      if (!next || !next->IsInteractable() || !ways.emplace(next, ways[open.front()]).second) continue;
      ways[next].push_back(direction);
      open.push_back(next);
    }
  }
  if (!ways.contains(&goal)) throw std::runtime_error("No way leads to " + goal.object.Path());
  for (const MoveDirection direction : ways[&goal]) Move(direction);
  EXPECT_TRUE(goal.IsSelected()) << goal.object.Path();
}

void DetectiveStreetTest::DragIntoView(const Object& control) {
  const auto view = control.GetInParents<ScrollView>();
  // Positions are measured anew before each drag. A control outside a ScrollView needs none, and
  // after ten drags the loop gives up without an error.
  for (int drags = 0; view && drags < 10; ++drags) {
    const Rect window = ScreenRectOf(view->object);
    const Vec2 centre = ScreenRectOf(control).Centre();
    if (window.Contains(centre)) return;
    Drag(window.Centre(), {0, centre.y < window.y ? 200 : -200});
  }
}

void DetectiveStreetTest::Drag(Vec2 from, Vec2 by) {
  constexpr int kFrames = 20;
  for (int frame = 0; frame <= kFrames + 10; ++frame) {
    // With a drag of -200 the finger moves 10 units a frame and reaches the end at frame 20.
    const Vec2 position = Lerp(from, from + by, static_cast<float>(frame) / kFrames);
    host.Post(TouchEvent{frame == 0 ? TouchEvent::Kind::Down : TouchEvent::Kind::Move, 1, position});
    Step();
  }
  host.Post(TouchEvent{TouchEvent::Kind::Up, 1, from + by});
  StepSeconds(1);
}

void DetectiveStreetTest::ToggleCell() {
  Use(Key::Tab, GamepadButton::North, Find<CellUIManager>()->IsCellOpen() ? "Header/Close" : "Touch cell");
  StepSeconds(1.5);
}

// Throws rather than returning null, so callers can use the result at once.
Object& DetectiveStreetTest::Shown(std::string_view path) {
  const auto found = FindObject(path);
  if (!found) throw std::runtime_error(fmt::format("'{}' is not shown", path));
  return *found;
}

std::string DetectiveStreetTest::TextOf(std::string_view path) { return Shown(path).Get<Text>()->text; }

void DetectiveStreetTest::Look(std::string_view name) {
  StepSeconds(0.6);
  // Empty texts are skipped, and each overflowing one is reported without ending the test.
  for (const auto& text : FindAll<Text>()) {
    EXPECT_FALSE(!text->text.empty() && text->Overflows()) << name << ": " << text->object.Path() << ": " << text->text;
  }
  // Pictures are saved only when the variable is set. The device in the file name keeps runs on
  // different devices apart.
  if (const char* folder = std::getenv("SORVANE_SHOTS")) {
    host.SavePicture(std::filesystem::path(folder) / fmt::format("{}-{}.png", name, device));
  }
}

}  // namespace sorvane
