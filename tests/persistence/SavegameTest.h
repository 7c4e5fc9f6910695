// A world with the savegame manager, a little communicator content, and a container file of its own.
#pragma once

#include "Game.h"
#include "engine/core/Files.h"
#include "persistence/CellData.h"
#include "persistence/ConsoleSupport.h"
#include "persistence/DirectorySavegameManager.h"
#include "persistence/GameCell.h"
#include "persistence/GameState.h"
#include "scenes/TestingVariables.h"
#include "support/WorldTest.h"

namespace sorvane {

// The name is relative to the samples folder under the tests directory that the build defines, so
// the working directory plays no part.
inline std::string Sample(std::string_view name) {
  return ReadWholeFile(std::filesystem::path(SORVANE_TESTS_DIR) / "persistence/samples" / name);
}

class SavegameTest : public WorldTest {
 protected:
  SavegameTest() {
    // Content goes in before the first spawn, so whatever reads it while being spawned finds it.
    Content::Current().Put("cell/cases.xml", R"(<Cases><Case id="theft">
        <defaultStatusByScene><ongoing>I5</ongoing><closed>I8</closed></defaultStatusByScene>
        <Option id="who"><attribute id="nobody"/><attribute id="cook"/></Option></Case></Cases>)");
    Content::Current().Put("cell/clues.xml", R"(<Clues><Location id="yard"><Clue id="boot"/></Location></Clues>)");
    Content::Current().Put("cell/news.xml", R"(<NewsCollection><News id="strike"/></NewsCollection>)");
    Content::Current().Put("cell/glossary.xml",
                           R"(<glossary><category id="people"><term id="cook"/></category></glossary>)");
    Spawn<TestingVariables>();
    Spawn<CellData>();
    manager = Spawn<DirectorySavegameManager>();
    // Read and write errors share one list, in the order they are announced.
    const auto remember = [this](int, const SavegameManagerException& error) { errors.push_back(error); };
    SavegameManager::OnReadError.Subscribe(&log, remember);
    SavegameManager::OnWriteError.Subscribe(&log, remember);
  }

  /// As the next launch would find it.
  void PutOnDisk(std::string_view bytes) {
    // Writing the file alone leaves the container with what it read earlier; the reload makes it
    // take up the new bytes.
    WriteFileAtomically(file, bytes);
    container->LoadDataFromFile();
  }

  bool Create(int slot) { return manager->CreateSavegame(slot, {}, {}, {}); }

  // Empty when detection fills in no version; the result of DetectSavegame itself is not passed
  // on.
  std::optional<SavegameVersion> VersionOf(int slot) {
    std::optional<SavegameVersion> version;
    manager->DetectSavegame(slot, version);
    return version;
  }

  // The base class provides dataFolder and is built first. These initialisers run before the
  // constructor body, so the container is there before the manager is spawned.
  const std::filesystem::path file = dataFolder.path / "Sorvane/saveData";
  Ref<ConsoleSupport> container = ConsoleSupport::Instance();
  Ref<DirectorySavegameManager> manager;
  std::vector<SavegameManagerException> errors;
};

}  // namespace sorvane
