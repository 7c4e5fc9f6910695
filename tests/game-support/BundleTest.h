// The fixture for tests that use the game's templates and assets without starting the game.
#pragma once

#include <fmt/ranges.h>
#include "Game.h"
#include "app/ComponentTypes.h"
#include "cameras/FadeSettings.h"
#include "engine/assets/Scenes.h"
#include "input/InputScopes.h"
#include "persistence/GameCell.h"
#include "persistence/GameSettings.h"
#include "persistence/GameState.h"
#include "persistence/ISavegameManager.h"
#include "scenes/SceneHandler.h"
#include "support/TestInput.h"
#include "support/WorldTest.h"

namespace sorvane {

class BundleTest : public WorldTest {
 protected:
  BundleTest() {
    RegisterComponentTypes();
    EXPECT_TRUE(Content::Current().Mount(SORVANE_BUILD_DIR "/fixture-bundle/bundle.zip"));
  }

  /// Starts the game from its slot menu, with a new savegame, and goes straight to the scene.
  void StartNewGameIn(StorySceneId scene, const GameCell& cell = GameCell()) {
    ASSERT_TRUE(Content::Current().Mount(SORVANE_BUILD_DIR "/fixture-bundle/boot.zip"));
    Scenes::Current().LoadNow("Profile Selection");
    ASSERT_TRUE(StepUntil([] { return InputScopes::ActiveScope() == InputScope::UiOnly; }));
    Find<ISavegameManager>()->CreateSavegame(0, GameSettings(), GameState(), cell);
    SceneHandler::Instance()->SwitchToStoryScene(scene, FadeSettings::FadeWithoutAudio);
  }

  static bool PlayerHasControl() { return InputScopes::ActiveScope() == InputScope::Player; }

  /// Reads on with the say key through whatever the scene shows, until the player has control.
  testing::AssertionResult ReadOnUntilThePlayerHasControl(double seconds) {
    if (StepUntil(
            [] {
              TestInput::Press(Key::Space);
              return PlayerHasControl();
            },
            seconds)) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << fmt::format("the scopes are {}", InputScopes::StackContents());
  }

  /// The same, and waits until the scene's intro has given the player control.
  void StartNewGameAndTakeControlIn(StorySceneId scene) {
    ASSERT_NO_FATAL_FAILURE(StartNewGameIn(scene));
    ASSERT_TRUE(StepUntil([] { return InputScopes::ActiveScope() == InputScope::Player; }));
  }
};

}  // namespace sorvane
