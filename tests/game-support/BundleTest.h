// The fixture for tests that use the game's templates and assets without starting the game.
#pragma once

#include "Game.h"
#include "app/ComponentTypes.h"
#include "support/WorldTest.h"

namespace sorvane {

class BundleTest : public WorldTest {
 protected:
  BundleTest() {
    RegisterComponentTypes();
    EXPECT_TRUE(Content::Current().Mount(SORVANE_BUILD_DIR "/fixture-bundle/bundle.zip"));
  }
};

}  // namespace sorvane
