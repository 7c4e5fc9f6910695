/*
 * Brings the game from nothing to a street where the player can walk, by the same scenes that a
 * session passes through. EnterStreet registers the types, mounts the fixture archives, adds
 * content of its own, loads the profile scene, creates a savegame and switches to the street.
 * Between these steps RunUntil steps the world until the expected input scope is active. The
 * director opens the scene with a cutscene and notes the ids of the events that fire.
 */
#include "game-support/Street.h"

#include "app/ComponentTypes.h"
#include "cameras/CameraManager.h"
#include "cameras/FadeSettings.h"
#include "characters/Cast.h"
#include "dialogs/Dialog.h"
#include "engine/assets/Scenes.h"
#include "engine/core/TypeRegistry.h"
#include "input/InputScopes.h"
#include "persistence/GameCell.h"
#include "persistence/GameSettings.h"
#include "persistence/GameState.h"
#include "persistence/ISavegameManager.h"
#include "scenes/SceneHandler.h"

namespace sorvane {
namespace {

constexpr Dialog kTalk = Dialog::I_3_Gary_outside_villa;
constexpr Dialog kCall = Dialog::I_2_Gary_call;

void RunUntil(InputScope scope) {
  // Returns without a step if the scope is active already, and gives up after 20 seconds of game
  // time, so that a stuck scene fails instead of hanging.
  for (int frame = 0; InputScopes::ActiveScope() != scope; ++frame) {
    if (frame > 20 * kFramesPerSecond) throw std::runtime_error("The game does not reach the street");
    World::Current().Step();
  }
}

}  // namespace

StreetDirector::StreetDirector()
    : SceneDirectorCommons(
          {.id = StorySceneId::I3, .engineScene = "Street", .timeOfDay = TimeOfDay::Night, .weather = Weather::Rain}) {
  SceneEvent("Street", &StreetDirector::Intro);
  // Each handler captures its own copy of the id, which is gone once the loop moves on.
  for (const std::string id : {"bought", "nodded", "agreed", "sleep", "departed", "alarm"}) {
    InstantEvent(id, [this, id] { events.push_back(id); });
  }
  Gate("mood", [] { return 2; });
}

Routine StreetDirector::Intro() {
  OpeningCutscene(NpcTarget(0), 0);
  Cast::Gary()->SetNextDialog(kTalk);
  Cast::Catherine()->SetNextDialog(kCall);
  co_await NextFrame();
  camera->BeginSchedule().SkipToPlayer().AndAfterwards().FollowPlayer(true).Execute();
}

Ref<StreetDirector> EnterStreet() {
  RegisterComponentTypes();
  // The template below names this type, so it is registered before any scene is loaded.
  TypeRegistry::Global().Add<StreetDirector>();

  Content& content = Content::Current();
  for (const char* archive : {"boot.zip", "bundle.zip"}) {
    content.Mount(std::filesystem::path(SORVANE_BUILD_DIR) / "fixture-bundle" / archive);
  }
  // Put here and not in tests/content, where the content check would look for this director in the game.
  content.Put("templates/Scene Directors.json",
              R"({"components": [{"type": "SceneDirector_ProfileSelection"}, {"type": "SceneDirector_MainMenu"},
                                  {"type": "StreetDirector"}]})");
  // Each line maps a dialog's number to its file, and the numbers come from the enum, so they
  // follow it if it changes.
  content.Put("dialogindex.txt", fmt::format("{}=street-talk.xml\n{}=street-call.xml\n", static_cast<int>(kTalk),
                                             static_cast<int>(kCall)));

  Scenes::Current().LoadNow("Profile Selection");
  RunUntil(InputScope::UiOnly);
  Find<ISavegameManager>()->CreateSavegame(0, GameSettings(), GameState(), GameCell());
  SceneHandler::Instance()->SwitchToStoryScene(StorySceneId::I3, FadeSettings::FadeWithoutAudio);
  RunUntil(InputScope::Player);
  return Find<StreetDirector>();
}

}  // namespace sorvane
