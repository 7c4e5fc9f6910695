// Writes of the savegames as a keeper of them sees them: folders that become writable in the middle of a game, folders
// removed under it, and a second game on the same folder.
#include <unistd.h>

#include <fstream>

#include "app/Application.h"
#include "cameras/FadeSettings.h"
#include "engine/core/Files.h"
#include "engine/host/HeadlessHost.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "input/InputScopes.h"
#include "persistence/ConsoleSupport.h"
#include "persistence/GameMetadata.h"
#include "persistence/GameState.h"
#include "persistence/SavegameManager.h"
#include "persistence/SettingsManager.h"
#include "scenes/SceneHandler.h"
#include "support/ForkedGame.h"
#include "support/WorldTest.h"
#include "ui/Labels.h"
#include "ui/SaveIndicators.h"

namespace sorvane {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// One game, played by keyboard and by taps as the player would.
class Player {
 public:
  explicit Player(const fs::path& dataDirectory, InputScope scope = InputScope::UiOnly)
      : game_(Options{.dataDirectory = dataDirectory}, Surroundings{.programFolder = SORVANE_BUILD_DIR}),
        host_(Vec2i(1280, 720)) {
    game_.Start();
    AwaitScene(StorySceneId::ProfileSelection, scope);
  }

  bool AwaitScene(StorySceneId scene, std::optional<InputScope> scope = InputScope::UiOnly) {
    for (int frames = 0; frames < 60 * kFramesPerSecond; ++frames) {
      host_.Step();
      const auto handler = SceneHandler::Instance();
      if (handler && handler->CurrentStoryScene() == scene && !handler->IsSwitching() &&
          (!scope || InputScopes::ActiveScope() == *scope)) {
        host_.Step(kFramesPerSecond);
        return true;
      }
    }
    return false;
  }

  void Press(std::initializer_list<Key> keys) {
    for (const Key key : keys) host_.Press(key);
  }

  void Tap(std::string_view path) {
    host_.Tap(VisibleScreenRectOf(*FindObject(path)).Centre());
    host_.Step();
  }

  void NewGameOn(int slot) {
    Tap(fmt::format("Slot {}/Choose", slot + 1));
    AwaitScene(StorySceneId::MainMenu);
  }

  /// Changes the first setting of the game page, confirms it and leaves the settings, which stores them.
  void ChangeASetting() {
    using enum Key;
    Press({Down, Down, Enter, Enter, Down, Right, Up, Up, Enter, Escape, Escape});
  }

  /// Play, on to where the first scene has begun and been saved, or told that it could not be.
  bool Play() {
    Press({Key::Enter});
    for (int frames = 0; frames < 20 * kFramesPerSecond; ++frames) {
      host_.Step();
      if (FindObject("Screen Blocker")) Press({Key::Enter});
      if (SceneHandler::Instance()->CurrentStoryScene() == StorySceneId::I0_1 &&
          !SceneHandler::Instance()->IsSwitching())
        return true;
    }
    return false;
  }

  void Step(int frames) { host_.Step(frames); }

 private:
  Application game_;
  HeadlessHost host_;
};

std::string PopUp() {
  const auto blocker = FindObject("Screen Blocker");
  return blocker ? FindObject("Message")->Get<Text>()->text : "";
}

/// The slots that hold a savegame in the container on the disk, as the next game would find them.
std::set<int> SlotsOnDisk(const fs::path& dataDirectory) {
  std::set<int> slots;
  std::string bytes;
  try {
    bytes = ReadWholeFile(dataDirectory / "Sorvane/saveData");
  } catch (const std::system_error&) {
    return slots;
  }
  const auto container = ConvertFromBinary<GeneralData>(bytes);
  if (!container) return slots;
  for (const DataBytes& entry : container->allDataBytes) {
    for (int slot = 0; slot < ISavegameManager::NumberOfSlots; ++slot) {
      if (entry.key == fmt::format("{}_version.txt", slot)) slots.insert(slot);
    }
  }
  return slots;
}

/// A slot's metadata in the container on the disk, which tells one story from another by when it was created.
std::optional<std::string> MetadataOnDisk(const fs::path& dataDirectory, int slot) {
  const auto container = ConvertFromBinary<GeneralData>(ReadWholeFile(dataDirectory / "Sorvane/saveData"));
  if (!container) return std::nullopt;
  const auto entry = std::ranges::find(container->allDataBytes, fmt::format("{}_metadata.xml", slot), &DataBytes::key);
  return entry == container->allDataBytes.end() ? std::nullopt : entry->data;
}

/// A second game on the same folder, in a process of its own, forked before this one makes a world. It does one step
/// at each word, and answers with a letter.
class SecondGame {
 public:
  /// 'R' refused, 'N' a new game made on its slot, 'E' anything else.
  static constexpr char kStart = 's';
  /// 'P' once its first scene has been saved.
  static constexpr char kPlay = 'p';
  /// 'Q' once it has ended.
  static constexpr char kQuit = 'q';

  /// On slot 3, or on the first, which its player would take where it shows all three free.
  explicit SecondGame(fs::path dataDirectory, int slot = 2)
      : game_([=](int words, int answers) { Run(dataDirectory, slot, words, answers); }) {}

  /// Nothing if it gives no answer within two minutes.
  std::optional<char> Do(char word) const {
    return game_.Ask(std::as_bytes(std::span(&word, 1)), std::chrono::minutes(2));
  }

 private:
  static void Run(const fs::path& dataDirectory, int slot, int words, int answers) {
    std::optional<Player> player;
    const auto answer = [&](char letter) { return write(answers, &letter, 1) == 1; };
    for (char word = 0; read(words, &word, 1) == 1;) {
      try {
        if (word == kStart) {
          player.emplace(dataDirectory);
          player->NewGameOn(slot);
          if (!answer(SavegameManager::Instance()->IsCurrentSavegameStored() ? 'N' : 'E')) return;
        } else if (word == kPlay) {
          if (!answer(player && player->Play() ? 'P' : 'E')) return;
        } else if (word == kQuit) {
          player.reset();
          if (!answer('Q')) return;
        }
      } catch (const DataFolderRefused&) {
        if (!answer('R')) return;
      } catch (...) {
        if (!answer('E')) return;
      }
    }
  }

  ForkedGame game_;
};

/// As on a disk that is read-only until the keeper of the savegames remounts it: nothing can be made there.
void MakeUnusable(const fs::path& dataDirectory) { std::ofstream(dataDirectory).put('x'); }
void ClearTheWay(const fs::path& dataDirectory) {
  fs::remove(dataDirectory);
  fs::create_directory(dataDirectory);
}

/// The notice that nothing can be saved closed and a new game on slot 1 played unsaved; then the disk takes writes.
void NewGameUnsavedUntilTheDiskTakesWrites(Player& first, const fs::path& data) {
  first.Press({Key::Enter});
  first.NewGameOn(0);
  ClearTheWay(data);
}

TEST(SavegameWritesTest, AGameThatCouldNotLockItsFolderAtStartLocksItBeforeItWritesThereAndASecondIsKeptOut) {
  const TemporaryFolder folder;
  const fs::path data = folder.path / "data";
  const SecondGame second(data);
  MakeUnusable(data);
  Player first(data, InputScope::ErrorMsg);
  NewGameUnsavedUntilTheDiskTakesWrites(first, data);
  first.ChangeASetting();
  EXPECT_TRUE(fs::exists(data / "instance.lock")) << "written without a lock";

  const auto started = second.Do(SecondGame::kStart);
  EXPECT_EQ(started, 'R') << "a second game got in";
  ASSERT_TRUE(first.Play());
  EXPECT_TRUE(SlotsOnDisk(data).contains(0));
  if (started == 'N') {
    EXPECT_TRUE(SlotsOnDisk(data).contains(2)) << "the second game's slot 3 is gone at the first one's next scene";
    EXPECT_EQ(second.Do(SecondGame::kPlay), 'P');
    EXPECT_TRUE(SlotsOnDisk(data).contains(0)) << "the first game's slot 1 is gone when the second plays";
  }
}

TEST(SavegameWritesTest, AGameThatCouldNotLockItsFolderAtStartWritesNothingWhereAnotherHasTakenItAndSaysSo) {
  const TemporaryFolder folder;
  const fs::path data = folder.path / "data";
  const SecondGame second(data);
  MakeUnusable(data);
  Player first(data, InputScope::ErrorMsg);
  NewGameUnsavedUntilTheDiskTakesWrites(first, data);
  ASSERT_EQ(second.Do(SecondGame::kStart), 'N') << "the second game found the folder free";

  first.ChangeASetting();
  EXPECT_THAT(PopUp(), HasSubstr(Localized("ui.error.messages.reason-fragment.another-game")));
  EXPECT_EQ(SlotsOnDisk(data), std::set{2}) << "written over the second game's savegames";
  first.Press({Key::Enter});
  ASSERT_EQ(second.Do(SecondGame::kQuit), 'Q');
  ASSERT_TRUE(first.Play());
  EXPECT_EQ(SlotsOnDisk(data), (std::set{0, 2})) << "the folder is free again";
}

TEST(SavegameWritesTest, ALockTakenAgainAfterItWasLostKeepsWhatAnotherGameWroteMeanwhile) {
  const TemporaryFolder folder;
  const fs::path data = folder.path / "data";
  const SecondGame second(data);
  Player first(data);
  first.NewGameOn(0);
  ASSERT_TRUE(first.Play());
  fs::remove_all(data);

  ASSERT_EQ(second.Do(SecondGame::kStart), 'N') << "the second game found the folder free";
  ASSERT_EQ(second.Do(SecondGame::kQuit), 'Q');
  ASSERT_EQ(SlotsOnDisk(data), std::set{2});
  // The next save, as the next scene begins.
  EXPECT_TRUE(SavegameManager::Instance()->WriteEverything());
  EXPECT_EQ(SlotsOnDisk(data), (std::set{0, 2})) << "the second game's new story is gone";
}

/// The words of a refusal where another game stored a story in the slot meanwhile and has quit since.
testing::Matcher<std::string> TellsOfAStoryThatAnotherGameStored() {
  return testing::AllOf(HasSubstr(Localized("ui.error.messages.reason-fragment.another-games-story")),
                        testing::Not(HasSubstr(Localized("ui.error.messages.reason-fragment.another-game"))));
}

// The second game's player takes the first slot that it shows free, the one where the first game's story is.
TEST(SavegameWritesTest, AGameThatCouldNotLockItsFolderAtStartKeepsAStoryThatAnotherStoredInItsSlotMeanwhile) {
  const TemporaryFolder folder;
  const fs::path data = folder.path / "data";
  const SecondGame second(data, 0);
  MakeUnusable(data);
  Player first(data, InputScope::ErrorMsg);
  NewGameUnsavedUntilTheDiskTakesWrites(first, data);
  ASSERT_EQ(second.Do(SecondGame::kStart), 'N') << "the second game found the folder free";
  ASSERT_EQ(second.Do(SecondGame::kQuit), 'Q');
  const auto theirs = MetadataOnDisk(data, 0);
  ASSERT_TRUE(theirs);

  first.ChangeASetting();
  EXPECT_EQ(MetadataOnDisk(data, 0), theirs) << "the second game's new story is gone";
  EXPECT_THAT(PopUp(), TellsOfAStoryThatAnotherGameStored());
  // Closed, and on in the menus, which keep the settings again.
  first.Press({Key::Enter, Key::Escape});
  first.Step(kFramesPerSecond);
  EXPECT_EQ(PopUp(), "") << "told again each time the main menu opens";
  EXPECT_EQ(MetadataOnDisk(data, 0), theirs);
}

TEST(SavegameWritesTest, ANewGameOnASlotThatAnotherGameFilledSinceTheSlotMenuWasReadKeepsTheOtherStory) {
  const TemporaryFolder folder;
  const fs::path data = folder.path / "data";
  const SecondGame second(data, 0);
  MakeUnusable(data);
  Player first(data, InputScope::ErrorMsg);
  first.Press({Key::Enter});
  ClearTheWay(data);
  ASSERT_EQ(second.Do(SecondGame::kStart), 'N') << "the second game found the folder free";
  ASSERT_EQ(second.Do(SecondGame::kQuit), 'Q');
  const auto theirs = MetadataOnDisk(data, 0);
  ASSERT_TRUE(theirs);

  // The first game's slot menu still shows slot 1 free.
  first.Tap("Slot 1/Choose");
  first.Step(kFramesPerSecond);
  EXPECT_EQ(MetadataOnDisk(data, 0), theirs) << "the second game's new story is gone";
  EXPECT_THAT(PopUp(), TellsOfAStoryThatAnotherGameStored());
}

TEST(SavegameWritesTest, AWriteAfterTheLockWasLostKeepsTheStoryThatAnotherGameStoredInTheSlotMeanwhile) {
  const std::vector<std::pair<const char*, std::function<bool()>>> writes = {
      {"a scene's save", [] { return SavegameManager::Instance()->WriteEverything(); }},
      {"a delete", [] { return SavegameManager::Instance()->DeleteSavegame(0); }},
  };
  for (const auto& [name, write] : writes) {
    SCOPED_TRACE(name);
    const TemporaryFolder folder;
    const fs::path data = folder.path / "data";
    const SecondGame second(data, 0);
    Player first(data);
    first.NewGameOn(0);
    ASSERT_TRUE(first.Play());
    fs::remove_all(data);
    ASSERT_EQ(second.Do(SecondGame::kStart), 'N') << "the second game found the folder free";
    ASSERT_EQ(second.Do(SecondGame::kQuit), 'Q');
    const auto theirs = MetadataOnDisk(data, 0);
    ASSERT_TRUE(theirs);

    EXPECT_FALSE(write()) << "answered as done";
    EXPECT_EQ(MetadataOnDisk(data, 0), theirs) << "the second game's story is gone";
    EXPECT_FALSE(SavegameManager::Instance()->IsCurrentSavegameStored()) << "told as saved where another's story is";
  }
}

/// At a new start, the first slot's story loads and plays.
void ExpectSlotOneToPlay(Player& again) {
  again.Tap("Slot 1/Choose");
  again.Step(kFramesPerSecond);
  EXPECT_EQ(PopUp(), "") << "the slot looks whole and cannot be loaded";
  ASSERT_TRUE(again.AwaitScene(StorySceneId::MainMenu));
  EXPECT_TRUE(again.Play());
}

TEST(SavegameWritesTest, ASettingsWriteStoresAStoryThatWasNeverSavedWholeAndItPlaysAfterTheNextStart) {
  const TemporaryFolder folder;
  const fs::path data = folder.path / "data";
  {
    MakeUnusable(data);
    Player first(data, InputScope::ErrorMsg);
    NewGameUnsavedUntilTheDiskTakesWrites(first, data);
    first.ChangeASetting();
  }
  Player again(data);
  EXPECT_THAT(FindObject("Slot 1/Choose/Label")->Get<Text>()->text, HasSubstr(Localized("scenes.I0_1.name")));
  ExpectSlotOneToPlay(again);
}

TEST(SavegameWritesTest, AStoryPlayedUnsavedIsTheCurrentSavegameForItsSettingsAndKeepsThemWhenItIsSaved) {
  const TemporaryFolder folder;
  const fs::path data = folder.path / "data";
  MakeUnusable(data);
  {
    Player first(data, InputScope::ErrorMsg);
    first.Press({Key::Enter});
    first.NewGameOn(0);
    EXPECT_EQ(SavegameManager::Instance()->CurrentSavegame()->settings, SettingsManager::CurrentSettings())
        << "the settings in use are not the story's";
    SettingsManager::CurrentSettings()->dialog.textBrightness = 0.4f;
    ClearTheWay(data);
    ASSERT_TRUE(first.Play());
    ASSERT_TRUE(SavegameManager::Instance()->IsCurrentSavegameStored());
  }
  Player again(data);
  const auto stored = SavegameManager::Instance()->LoadSavegameSettings(0);
  ASSERT_TRUE(stored);
  EXPECT_FLOAT_EQ(stored->dialog.textBrightness, 0.4f) << "stored as they were when the story began";
}

TEST(SavegameWritesTest, ThePauseMenuSaysAStoryIsSavedOnlyWhenItIsAndNeverFromADateThatCannotBeRead) {
  const TemporaryFolder folder;
  const fs::path data = folder.path / "data";
  const auto label = [] {
    const auto text = Object::Create("Last saved").Add<Text>();
    text->object.Add<LastSavedLabel>()->UpdateText(LastSavedLabel::ComputeTimeSinceLastSave());
    return text->text;
  };
  {
    MakeUnusable(data);
    Player first(data, InputScope::ErrorMsg);
    first.Press({Key::Enter});
    first.NewGameOn(0);
    ASSERT_TRUE(first.Play());
    EXPECT_EQ(label(), "") << "a story that was never saved";
  }
  fs::remove(data);
  Player again(data);
  again.NewGameOn(0);
  const std::string metadata = SavegameManager::Instance()->LoadRawMetadata(0).value();
  const std::size_t from = metadata.find('>', metadata.find("<game")) + 1;
  SavegameManager::Instance()->SaveRawMetadata(
      0, std::string(metadata).replace(from, metadata.find('<', from) - from, "yesterday"));
  ASSERT_TRUE(SavegameManager::Instance()->LoadSavegame(0));
  ASSERT_EQ(GameMetadata::Current()->modified.game, DateTime());
  EXPECT_EQ(label(), "") << "a date that could not be read";
}

TEST(SavegameWritesTest, PlayOfAStoryThatCouldNotBeSavedGoesBackToWhereItWasToBeSavedAsAStoredOneDoes) {
  const TemporaryFolder folder;
  const fs::path data = folder.path / "data";
  MakeUnusable(data);
  Player first(data, InputScope::ErrorMsg);
  first.Press({Key::Enter});
  first.NewGameOn(0);
  ASSERT_TRUE(first.Play());
  GameState::Current()->bVisitedLaura = true;
  SceneHandler::Instance()->SwitchToStoryScene(StorySceneId::MainMenu, FadeSettings::FadeWithAudio);
  ASSERT_TRUE(first.AwaitScene(StorySceneId::MainMenu));
  ASSERT_TRUE(first.Play());
  EXPECT_FALSE(GameState::Current()->bVisitedLaura) << "the scene's progress is kept";
}

TEST(SavegameWritesTest, AWriteThatTheSystemRefusesIsToldAsRefused) {
  const TemporaryFolder folder;
  struct Listener : Tracked {
  } listener;
  std::vector<SavegameManagerException::ErrorCode> codes;
  SavegameManager::OnWriteError.Subscribe(
      &listener, [&](int, const SavegameManagerException& error) { codes.push_back(error.code); });
  {
    Player tooLong(folder.path / std::string(300, 'n'), InputScope::ErrorMsg);
    tooLong.Press({Key::Enter});
    tooLong.NewGameOn(0);
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.front(), SavegameManagerException::ErrorCode::AccessDenied) << "a name too long for the system";
  }
  codes.clear();
  const fs::path data = folder.path / "data";
  Player first(data);
  first.NewGameOn(0);
  fs::remove_all(data);
  const DataDirectoryLock second(data);
  EXPECT_FALSE(SavegameManager::Instance()->WriteEverything());
  ASSERT_FALSE(codes.empty());
  EXPECT_EQ(codes.back(), SavegameManagerException::ErrorCode::HeldByAnotherGame) << "another game holds the folder";
}

/// Whether the container on the disk holds that entry.
bool EntryOnDisk(const fs::path& dataDirectory, std::string_view key) {
  const auto container = ConvertFromBinary<GeneralData>(ReadWholeFile(dataDirectory / "Sorvane/saveData"));
  return container && std::ranges::count(container->allDataBytes, key, &DataBytes::key) > 0;
}

/// What the quit dialog of the pause menu says, opened by keyboard in the scene.
std::string QuitDialogText(Player& player) {
  player.Press({Key::Escape});
  player.Tap("Quit");
  const auto text = FindObject("Quit Dialog/Question/Text");
  return text ? text->Get<Text>()->text : "";
}

TEST(SavegameWritesTest, ASettingsWriteAfterTheFolderWasRemovedStoresTheStoryWholeAndTheNextStartPlaysIt) {
  const TemporaryFolder folder;
  const fs::path data = folder.path / "data";
  {
    Player first(data);
    first.NewGameOn(0);
    ASSERT_TRUE(first.Play());
    fs::remove_all(data);
    EXPECT_TRUE(SavegameManager::Instance()->WriteSettings());
    EXPECT_TRUE(EntryOnDisk(data, "0_gamestate.xml")) << "the slot's settings are stored without its story";
    EXPECT_TRUE(SavegameManager::Instance()->IsCurrentSavegameStored());
  }
  Player again(data);
  ExpectSlotOneToPlay(again);
}

TEST(SavegameWritesTest, TheQuitDialogSaysAStoryThatIsStoredNowhereIsLostIfTheGameIsQuit) {
  const TemporaryFolder folder;
  const fs::path data = folder.path / "data";
  MakeUnusable(data);
  Player first(data, InputScope::ErrorMsg);
  first.Press({Key::Enter});
  first.NewGameOn(0);
  ASSERT_TRUE(first.Play());
  EXPECT_EQ(QuitDialogText(first), Localized("ui.pause.progress-warning-not-saved"));
}

/// Opens the pause menu and its quit dialog, which must say that the story is on no disk.
void ExpectThePauseMenuToSayTheStoryIsNotSaved(Player& player) {
  player.Press({Key::Escape});
  player.Step(kFramesPerSecond);
  const auto lastSaved = FindObject("Last saved");
  ASSERT_TRUE(lastSaved);
  EXPECT_EQ(lastSaved->Get<Text>()->text, "") << "the pause menu says the story is saved";
  player.Tap("Quit");
  const auto question = FindObject("Quit Dialog/Question/Text");
  ASSERT_TRUE(question);
  EXPECT_EQ(question->Get<Text>()->text, Localized("ui.pause.progress-warning-not-saved"));
}

TEST(SavegameWritesTest,
     ASaveRefusedAfterTheFolderWasRemovedLeavesThePauseMenuAndTheQuitDialogSayingTheStoryIsNotSaved) {
  const TemporaryFolder folder;
  const fs::path data = folder.path / "data";
  const SecondGame second(data);
  Player first(data);
  first.NewGameOn(0);
  ASSERT_TRUE(first.Play());
  fs::remove_all(data);
  // It holds the folder from now on, with a story of its own in slot 3.
  ASSERT_EQ(second.Do(SecondGame::kStart), 'N') << "the second game found the folder free";

  EXPECT_FALSE(SavegameManager::Instance()->WriteEverything());
  first.Step(kFramesPerSecond);
  ASSERT_THAT(PopUp(), HasSubstr(Localized("ui.error.messages.reason-fragment.another-game")));
  first.Press({Key::Enter});
  first.Step(kFramesPerSecond);
  ExpectThePauseMenuToSayTheStoryIsNotSaved(first);
}

TEST(SavegameWritesTest, APauseAfterTheFolderWasRemovedSaysTheStoryIsNotSavedWithoutAWriteBetween) {
  const TemporaryFolder folder;
  const fs::path data = folder.path / "data";
  Player first(data);
  first.NewGameOn(0);
  ASSERT_TRUE(first.Play());
  fs::remove_all(data);

  ExpectThePauseMenuToSayTheStoryIsNotSaved(first);
}

TEST(SavegameWritesTest, ANewGameWhereAnotherGameHoldsTheFolderIsPlayedUnsavedAndToldInWordsOfItsOwn) {
  const TemporaryFolder folder;
  const fs::path data = folder.path / "data";
  const SecondGame second(data);
  MakeUnusable(data);
  Player first(data, InputScope::ErrorMsg);
  first.Press({Key::Enter});
  ClearTheWay(data);
  ASSERT_EQ(second.Do(SecondGame::kStart), 'N') << "the second game found the folder free";

  first.Tap("Slot 1/Choose");
  first.Step(kFramesPerSecond);
  EXPECT_THAT(PopUp(), HasSubstr(Localized("ui.error.messages.reason-fragment.another-game")));
  first.Press({Key::Enter});
  EXPECT_TRUE(first.AwaitScene(StorySceneId::MainMenu)) << "kept on the slot menu";
  EXPECT_TRUE(SavegameManager::Instance()->CurrentSavegame());
  EXPECT_EQ(SlotsOnDisk(data), std::set{2});
}

TEST(SavegameWritesTest, EachFailureOfTheSettingsAfterOneWentThroughIsToldAndARepeatedOneOnce) {
  const TemporaryFolder folder;
  const fs::path data = folder.path / "data";
  Player first(data);
  first.NewGameOn(0);
  const auto failing = [&](bool fails) {
    const fs::path temporary = TemporaryPathFor(data / "Sorvane/saveData");
    fails ? fs::create_directories(temporary) : fs::remove(temporary);
  };
  // Each with the pop-up closed after it: whether it was told.
  const auto told = [&] {
    first.ChangeASetting();
    first.Step(kFramesPerSecond);
    const bool shown = PopUp() != "";
    if (shown) first.Press({Key::Enter});
    return shown;
  };
  failing(true);
  EXPECT_TRUE(told());
  EXPECT_FALSE(told()) << "the same failure again";
  failing(false);
  EXPECT_FALSE(told());
  failing(true);
  EXPECT_TRUE(told()) << "a failure after a write that went through";
}

TEST(SavegameWritesTest, AReadOnlyFolderIsToldOnceAtTheSlotMenuInWordsTrueToIt) {
  const TemporaryFolder folder;
  const fs::path data = folder.path / "data";
  fs::create_directories(data / "Sorvane");
  // As on a read-only disk, whoever runs the test: the folder is there and takes no file.
  fs::create_directories(TemporaryPathFor(data / "Sorvane/saveData"));
  Player first(data, InputScope::ErrorMsg);
  EXPECT_THAT(PopUp(), testing::Not(HasSubstr("there can be no folder")));
  EXPECT_THAT(PopUp(), HasSubstr((data / "Sorvane").string()));
  first.Press({Key::Enter});
  first.NewGameOn(0);
  first.Press({Key::Enter});
  int told = 0;
  for (int frames = 0; frames < 20 * kFramesPerSecond; ++frames) {
    first.Step(1);
    if (PopUp() != "") {
      ++told;
      first.Press({Key::Enter});
    }
    if (SceneHandler::Instance()->CurrentStoryScene() == StorySceneId::I0_1 && !SceneHandler::Instance()->IsSwitching())
      break;
  }
  EXPECT_EQ(told, 0) << "told again as the first scene is saved";
  SceneHandler::Instance()->SwitchToStoryScene(StorySceneId::MainMenu, FadeSettings::FadeWithAudio);
  ASSERT_TRUE(first.AwaitScene(StorySceneId::MainMenu));
  EXPECT_EQ(PopUp(), "") << "told again at the next scene";
}

/// As when the data folder's lock files are removed while the game runs: another game may take the folder.
void LoseTheLock(const fs::path& data) {
  fs::remove(data / "instance.lock");
  fs::remove(data / "Sorvane/instance.lock");
}

void DeleteSlot(Player& player, int slot) {
  player.Tap(fmt::format("Slot {}/Delete", slot + 1));
  player.Tap("Delete Dialog/Question/UI Button Row/Yes");
  player.Step(kFramesPerSecond);
}

TEST(SavegameWritesTest, ASlotThatTheSlotMenuShowsFilledByAnotherGameCanBeDeletedAndANewGameMadeThere) {
  const TemporaryFolder folder;
  const fs::path data = folder.path / "data";
  const SecondGame second(data, 1);
  {
    Player earlier(data);
    earlier.NewGameOn(0);
  }
  Player first(data);
  LoseTheLock(data);
  ASSERT_EQ(second.Do(SecondGame::kStart), 'N') << "the second game found the folder free";
  ASSERT_EQ(second.Do(SecondGame::kQuit), 'Q');
  // The delete reads the savegames again, and the slot menu shows what the second game stored in slot 2.
  DeleteSlot(first, 0);
  ASSERT_EQ(SlotsOnDisk(data), std::set{1});
  ASSERT_TRUE(FindObject("Slot 2/Delete")) << "the slot menu does not show the second game's story";

  DeleteSlot(first, 1);
  EXPECT_EQ(PopUp(), "") << "the delete of a story that the slot menu shows is refused";
  EXPECT_EQ(SlotsOnDisk(data), std::set<int>{});
  first.NewGameOn(1);
  EXPECT_TRUE(SavegameManager::Instance()->IsCurrentSavegameStored()) << "the new game there is played unsaved";
  EXPECT_EQ(SlotsOnDisk(data), std::set{1});
}

TEST(SavegameWritesTest, AFolderThatTakesNoFilesInTheMiddleOfAGameIsToldSo) {
  const TemporaryFolder folder;
  const fs::path data = folder.path / "data";
  Player first(data);
  first.NewGameOn(0);
  ASSERT_TRUE(first.Play());
  // As on a disk that has become read-only, whoever runs the test.
  fs::create_directories(TemporaryPathFor(data / "Sorvane/saveData"));
  EXPECT_FALSE(SavegameManager::Instance()->WriteEverything());
  first.Step(kFramesPerSecond);
  EXPECT_THAT(PopUp(), HasSubstr(Localized("ui.error.messages.reason-fragment.folder-takes-no-files")));
  EXPECT_THAT(PopUp(), testing::Not(HasSubstr(Localized("ui.error.messages.reason-fragment.access-denied"))));
}

TEST(SavegameWritesTest, PlayOfAStoryThatTheDiskLostWithoutAWriteThatSawItKeepsTheSettingsInUse) {
  const TemporaryFolder folder;
  const fs::path data = folder.path / "data";
  Player first(data);
  first.NewGameOn(0);
  ASSERT_TRUE(first.Play());
  fs::remove_all(data);
  // Another game holds the folder: the write fails before it could read the disk.
  const DataDirectoryLock second(data);
  SettingsManager::CurrentSettings()->dialog.textBrightness = 0.3f;
  EXPECT_FALSE(SavegameManager::Instance()->WriteSettings());
  ASSERT_TRUE(SavegameManager::Instance()->LoadSavegame(0));
  EXPECT_FLOAT_EQ(SettingsManager::CurrentSettings()->dialog.textBrightness, 0.3f)
      << "Play took the story back from a save that the disk no longer holds";
  EXPECT_FALSE(SavegameManager::Instance()->IsCurrentSavegameStored());
}

}  // namespace
}  // namespace sorvane
