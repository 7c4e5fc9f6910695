// The menus of the real game, used as a player would use them.
#include <fstream>
#include <regex>

#include "app/Application.h"
#include "cameras/FadeSettings.h"
#include "characters/PlayerController.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Files.h"
#include "engine/core/Xml.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "input/ControlScheme.h"
#include "input/InputScopes.h"
#include "localization/LocalizedUiText.h"
#include "persistence/ConsoleSupport.h"
#include "persistence/GameMetadata.h"
#include "persistence/SavegameManager.h"
#include "persistence/XmlSavegame.h"
#include "scenes/SceneBindings.h"
#include "scenes/SceneDirectorBase.h"
#include "scenes/SceneHandler.h"
#include "support/BlockedFile.h"
#include "support/WorldTest.h"
#include "text-language/LoquexUtil.h"
#include "ui/ErrorMessageUi.h"
#include "ui/FocusManager.h"
#include "ui/GameSettingsPanel.h"
#include "ui/IntroOutro.h"
#include "ui/Labels.h"
#include "ui/Pause.h"
#include "ui/SaveIndicators.h"
#include "ui/SelectionButton.h"
#include "ui/SettingsMenu.h"
#include "ui/TextBrightnessAndShadowAdjuster.h"
#include "ui/VideoSettingsPanel.h"

namespace sorvane {
namespace {

using testing::HasSubstr;

// Runs the real program on a temporary data folder that each test has to itself, with a headless
// host in place of a window and input devices. The helpers act through keys and taps, then step
// the host so that the program can react before anything is checked.
class MenusTest : public testing::Test {
 protected:
  // Each test body therefore begins at the slots, with the input in UiOnly. A test that needs
  // another beginning prepares the folder and calls Launch again, which replaces the game started
  // here.
  MenusTest() { Launch(); }

  /// `scope` is the one that takes the input once the slots are shown.
  void Launch(InputScope scope = InputScope::UiOnly) { Launch(dataFolder.path, scope); }
  void Launch(const std::filesystem::path& dataDirectory, InputScope scope) {
    // The old host has to go before the old game. Without these two lines, emplace would destroy
    // the old game while its host was still there. What a restarted game knows of the earlier run
    // comes from the data folder.
    host.reset();
    game.reset();
    game.emplace(Options{.dataDirectory = dataDirectory}, Surroundings{.programFolder = SORVANE_BUILD_DIR});
    host.emplace(Vec2i(1280, 720));
    game->Start();
    AwaitScene(StorySceneId::ProfileSelection, scope);
  }

  // Waits for the scene and the scope together, because a scene can be current while a fade or a
  // message still holds the input. It gives up after the frames of 60 seconds. On success one more
  // second is played, so that callers find a settled screen.
  void AwaitScene(StorySceneId scene, InputScope scope = InputScope::UiOnly) {
    for (int frames = 0; frames < 60 * kFramesPerSecond; ++frames) {
      host->Step();
      const auto handler = SceneHandler::Instance();
      if (handler && handler->CurrentStoryScene() == scene && InputScopes::ActiveScope() == scope)
        return host->Step(kFramesPerSecond);
    }
    // Throwing ends the test at once. A mere failed expectation would let it go on pressing keys
    // in the wrong scene.
    throw std::runtime_error(fmt::format("{} never took input in the scope {}", scene, scope));
  }

  void Press(std::initializer_list<Key> keys) {
    for (const Key key : keys) host->Press(key);
  }

  /// The active object of that name or path.
  void Tap(std::string_view path) {
    // The path must name an object that is there, as the result is used unchecked. The tap goes to
    // the centre of the visible part, so it takes the same way as a finger would. Since the text
    // is checked after each tap, a test that taps its way through the menus also tests their
    // layout.
    host->Tap(VisibleScreenRectOf(*FindObject(path)).Centre());
    host->Step();
    ExpectAllTextToFit();
  }

  void OpenMainMenu() {
    Tap("Slot 1/Choose");
    AwaitScene(StorySceneId::MainMenu);
  }

  void ExpectAllTextToFit() {
    for (const auto& text : FindAll<Text>()) EXPECT_FALSE(text->Overflows()) << text->object.Path();
  }

  // Something must be selected when this is called.
  static std::string Selected() { return EventSystem::Current().Selected()->Name(); }
  static std::string TextOf(std::string_view path) { return FindObject(path)->Get<Text>()->text; }

  /// From the settings' first page: each page, however it is left, gives the focus back to the row that opened it.
  void ExpectEveryPageToLeadBackToItsRow() {
    using enum Key;
    // Both the main menu and the pause menu lead here, so the caller opens the settings and this
    // checks that they begin at the first row.
    EXPECT_EQ(Selected(), "Game");
    // Confirm, Cancel and Close are the names of buttons on the page. Escape and Discard are not,
    // and have branches of their own below. Video and Audio come twice so that they are left in
    // more than one way.
    for (const auto& [row, leave] : {std::pair{"Video", "Confirm"},
                                     {"Audio", "Cancel"},
                                     {"Show controls", "Close"},
                                     {"Video", "Escape"},
                                     {"Audio", "Discard"}}) {
      SCOPED_TRACE(fmt::format("{} by {}", row, leave));
      EventSystem::Current().Select(FindObject(fmt::format("Main/{}", row)));
      Press({Enter});
      EXPECT_NE(Selected(), row);
      // Only a changed page asks before it is left, so a volume is stepped first. Escape then
      // brings up the question with No selected, Left moves to the other answer and Enter takes
      // it.
      if (std::string_view(leave) == "Discard") {
        host->Step(3);
        FindObject("music")->Get<FloatSelectionButton>()->Btn_OnLeft();
        Press({Escape, Left, Enter});
      } else if (std::string_view(leave) == "Escape") {
        Press({Escape});
      } else {
        EventSystem::Current().Select(FindObject(leave));
        Press({Enter});
      }
      EXPECT_EQ(Selected(), row);
    }
  }

  /// No file can be written from now on, whoever runs the test.
  void BlockTheDataFolder() {
    // A regular file now has the name of the folder, so no path below it can be created or opened.
    std::filesystem::remove_all(dataFolder.path / "Sorvane");
    std::ofstream(dataFolder.path / "Sorvane").put('x');
  }
  /// The folder is there, and takes no file, as on a read-only disk.
  void BlockTheSavegamesFolder() {
    // Unlike a blocked data folder, this one can be found and entered, so the failure shows only
    // when the file itself is to be written.
    std::filesystem::remove_all(dataFolder.path / "Sorvane");
    std::filesystem::create_directories(dataFolder.path / "Sorvane");
    BlockWritesTo(dataFolder.path / "Sorvane/saveData");
  }

  // Members are destroyed in reverse order: the host, then the game, then the folder. That is the
  // order Launch keeps too, and the folder must outlast the game that uses it.
  TemporaryFolder dataFolder;
  std::optional<Application> game;
  std::optional<HeadlessHost> host;
};

TEST_F(MenusTest, SettingsOutliveTheProgramUntilTheirSlotIsDeleted) {
  using enum Key;
  // Down goes from the first slot to the second, which is why the rest of the test speaks of Slot
  // 2 and can use Slot 1 as one never played.
  Press({Down, Enter});
  AwaitScene(StorySceneId::MainMenu);
  EXPECT_EQ(FindObject("Entries/Play")->Get<Image>()->sprite.Name(), "ui/row-focus");
  ExpectAllTextToFit();
  // Two steps down and Enter open the settings, and the second Enter opens the Game page. Down and
  // Right switch the dialog timer off in the second row, and two steps up from there end at
  // Confirm.
  Press({Down, Down, Enter, Enter, Down, Right, Up, Up});
  EXPECT_EQ(Selected(), "Confirm");
  Press({Enter});
  Tap("Main/Audio");
  // One step takes the music from its default of 0.8 to 0.7, the value looked for after the
  // restart.
  Tap("music/Previous");
  Tap("Confirm");
  Tap("Show controls");
  Press({Escape, Escape});
  EXPECT_EQ(Selected(), "Play");

  // Same folder, new program: the values checked next can only have come from the disk.
  Launch();
  Tap("Slot 2/Choose");
  AwaitScene(StorySceneId::MainMenu);
  EXPECT_FALSE(SettingsManager::CurrentSettings()->dialog.dialogTimer);
  EXPECT_FLOAT_EQ(SettingsManager::CurrentSettings()->audio.volumeMusic, 0.7f);

  Tap("Entries/Savegames");
  AwaitScene(StorySceneId::ProfileSelection);
  EXPECT_THAT(TextOf("Slot 2/Choose/Label"), HasSubstr("0%"));
  Press({Down});
  ExpectAllTextToFit();
  Tap("Slot 2/Delete");
  // Escape at the question keeps the slot, as its label shows. Only Left and Enter, further down,
  // delete it.
  Press({Escape});
  EXPECT_THAT(TextOf("Slot 2/Choose/Label"), HasSubstr("0%"));
  Tap("Slot 2/Delete");
  Press({Left, Enter});
  // A deleted slot must look like one never used. Comparing the two labels does so without
  // repeating their wording.
  EXPECT_EQ(TextOf("Slot 2/Choose/Label"), TextOf("Slot 1/Choose/Label"));
}

TEST_F(MenusTest, LeavingAChangedPageAsksAndDiscardingUndoesThePreview) {
  OpenMainMenu();
  // The test brings its own text, so the colour before the preview is known and can be compared
  // exactly after it.
  const auto text = Object::Create().Add<Text>([](Text& red) { red.color = {1, 0, 0}; });
  const auto adjuster = text->object.Add<TextBrightnessAndShadowAdjuster>();
  Tap("Settings");
  Tap("Game");
  Tap("brightness/Next");
  // The brightness is previewed as soon as the row is stepped, before anything is confirmed.
  EXPECT_EQ(text->color, kBlack);

  Press({Key::Escape});
  EXPECT_EQ(Selected(), "No");
  ExpectAllTextToFit();
  // The second Escape closes the question alone and leaves the page open with its change. The next
  // line therefore has to ask again before it can discard.
  Press({Key::Escape});
  EXPECT_TRUE(Find<GameSettingsPanel>());
  Press({Key::Escape, Key::Left, Key::Enter});
  EXPECT_FALSE(Find<GameSettingsPanel>());
  EXPECT_EQ(text->color, (Color{1, 0, 0}));
  EXPECT_FLOAT_EQ(adjuster->GetShadowBrightness(), 0.35f);
}

TEST_F(MenusTest, LeavingASettingsPageFocusesItsRow) {
  OpenMainMenu();
  Tap("Settings");
  ExpectEveryPageToLeadBackToItsRow();
}

TEST_F(MenusTest, ASettingsPageShowsNoHintButItsOwnAndNoArrowsWhereThereIsNothingToChoose) {
  OpenMainMenu();
  EXPECT_TRUE(FindObject("Entry description")) << "the main menu's line";
  Tap("Settings");
  for (const char* entry : {"Main/Game", "Main/Video", "Main/Audio", "Main/Show controls"}) {
    SCOPED_TRACE(entry);
    Tap(entry);
    EXPECT_FALSE(FindObject("Entry description")) << "beside the page's own";
    for (const auto& row : FindAll<SelectionRow>()) {
      SCOPED_TRACE(row->object.Name());
      // The arrows must agree with OffersAChoice in both directions: shown where there is a
      // choice, hidden where there is none.
      EXPECT_EQ(row->btnLeft->object.IsActive(), row->OffersAChoice());
      EXPECT_EQ(row->btnRight->object.IsActive(), row->OffersAChoice());
      if (row->OffersAChoice()) continue;
      const std::string shown = row->SelectedItemLabel();
      EventSystem::Current().Select(row->object);
      host->Step();
      // Being selected has a sound of its own.
      row->toggleSound->Stop();
      Press({Key::Right});
      // The arrows of such a row are hidden and cannot be tapped, so the step to the left is
      // called directly, while the one to the right goes by key.
      row->Btn_OnLeft();
      EXPECT_EQ(row->SelectedItemLabel(), shown);
      EXPECT_FALSE(row->toggleSound->IsPlaying()) << "a step that goes nowhere makes no sound";
    }
    Press({Key::Escape});
    EXPECT_FALSE(Find<SettingsMenu>()->IsAnythingExceptMainSettingsMenuOpen()) << "nothing was changed";
  }
  Press({Key::Escape});
  EXPECT_TRUE(FindObject("Entry description"));
}

TEST_F(MenusTest, TheVideoPageReadsWhatTheMenuBehindItShows) {
  OpenMainMenu();
  Tap("Settings");
  // The first round compares the page with the menu as it starts out, then flips both rows and
  // confirms. The second round opens the page again and compares the flipped values, so each
  // effect is seen both on and off.
  for (const bool changed : {false, true}) {
    Tap("Main/Video");
    for (const auto& [row, effect] : {std::pair{"particles", "Rain"}, {"reflections", "Reflections"}}) {
      SCOPED_TRACE(fmt::format("{}{}", row, changed ? ", changed" : ""));
      const bool reads = FindObject(row)->Get<BoolSelectionButton>()->SelectedItem();
      const auto drawn = FindObject(effect);
      // An effect counts as drawn only if its object is found and covers some width on the screen.
      // It is compared before the tap below flips the row.
      EXPECT_EQ(drawn && VisibleScreenRectOf(*drawn).width > 0, reads) << "the page reads " << reads;
      Tap(fmt::format("{}/Next", row));
    }
    Tap("Confirm");
  }
}

TEST_F(MenusTest, TheControlsPageShowsEveryKeyOfItsActionsAndTheTouchColumnInPicturesAlone) {
  // What each line of the page is about, and the icons that may show each key.
  const std::map<std::string, std::vector<std::string>> actions = {{"move", {"MoveX", "MoveY"}},
                                                                   {"run", {"Sprint"}},
                                                                   {"interact", {"Interact"}},
                                                                   {"investigate", {"ToggleInvestigation"}},
                                                                   {"targets", {"NextTarget", "PreviousTarget"}},
                                                                   {"highlight", {"ToggleHighlight"}},
                                                                   {"cell", {"ToggleCell"}},
                                                                   {"numberpad", {"ToggleNumberpad"}},
                                                                   {"back", {"Cancel"}},
                                                                   {"pause", {"TogglePause"}}};
  // A key may be drawn alone or in a picture shared with its opposite, so W is satisfied by key-w
  // or by key-w-s. The lookup below uses at(), which throws for a key not listed here: a new
  // binding to another key needs an entry.
  const std::map<Key, std::vector<std::string>> icons = {{Key::W, {"key-w", "key-w-s"}},
                                                         {Key::S, {"key-s", "key-w-s"}},
                                                         {Key::A, {"key-a", "key-a-d"}},
                                                         {Key::D, {"key-d", "key-a-d"}},
                                                         {Key::Up, {"key-up", "key-up-down"}},
                                                         {Key::Down, {"key-down", "key-up-down"}},
                                                         {Key::Left, {"key-left", "key-left-right"}},
                                                         {Key::Right, {"key-right", "key-left-right"}},
                                                         {Key::Shift, {"key-shift"}},
                                                         {Key::E, {"key-e"}},
                                                         {Key::Enter, {"key-enter"}},
                                                         {Key::C, {"key-c"}},
                                                         {Key::Tab, {"key-tab"}},
                                                         {Key::Q, {"key-q"}},
                                                         {Key::H, {"key-h"}},
                                                         {Key::N, {"key-n"}},
                                                         {Key::Escape, {"key-esc"}},
                                                         {Key::Backspace, {"key-backspace"}}};
  // Gives the markup that the game itself makes of an icon, cut off before its colour, so that an
  // icon is found whatever its tint. Without a colour in the tag, the whole tag is compared.
  const auto drawnAs = [](const std::string& icon) {
    const std::string tag = loquex::LoquexUtil::FormatString(fmt::format(R"(\[g:{}]\\)", icon), false);
    return tag.substr(0, tag.find(" color"));
  };

  OpenMainMenu();
  Tap("Settings");
  Tap("Main/Show controls");
  for (const auto& [line, names] : actions) {
    SCOPED_TRACE(line);
    const std::string keys = TextOf(fmt::format("Controls/{}/Keys", line));
    for (const ControlRow& row : ControlScheme()) {
      if (std::ranges::find(names, row.name) == names.end()) continue;
      for (const Binding& binding : row.bindings) {
        const Key* key = std::get_if<Key>(&binding.control);
        // Bindings to controls other than keys have no place in this column.
        if (!key) continue;
        EXPECT_TRUE(std::ranges::any_of(
            icons.at(*key), [&](const std::string& icon) { return keys.find(drawnAs(icon)) != std::string::npos; }))
            << row.name << " by " << icons.at(*key).front();
      }
    }
    // Pictures of the touch controls, and nothing written between them.
    const std::string touch = TextOf(fmt::format("Controls/{}/Touch", line));
    // Needed beside the next check, which an empty text would pass as well.
    EXPECT_NE(touch.find("<sprite="), std::string::npos) << touch;
    // Tags and white space are taken out and nothing may remain. Two sprites with a space between
    // them leave an empty string, while the word "or" between them would be left over.
    EXPECT_EQ(std::regex_replace(touch, std::regex("<[^>]*>|\\s"), ""), "") << touch;
  }
}

TEST_F(MenusTest, ARoundingErrorInAStoredVolumeIsNoChange) {
  OpenMainMenu();
  // The next float above 0.8, the smallest difference there can be. If the page compared exactly,
  // Escape would bring up the question and the page would still be open at the end.
  SettingsManager::CurrentSettings()->audio.volumeMusic = std::nextafter(0.8f, 1.f);
  Tap("Settings");
  Tap("Main/Audio");
  Press({Key::Escape});
  EXPECT_FALSE(Find<SettingsMenu>()->IsAnythingExceptMainSettingsMenuOpen());
}

TEST_F(MenusTest, AHeldKeyStepsARowOnceAndFullScreenSkipsTheWindowSize) {
  OpenMainMenu();
  Tap("Settings");
  Tap("Video");
  // In full screen, Down passes over the resolution and lands on sway.
  Press({Key::Down});
  EXPECT_EQ(Selected(), "sway");
  Press({Key::Up});
  // The key goes down and comes up in separate events with a second between them. One step turns
  // full screen off, so that Down reaches the resolution afterwards. A key that repeated could
  // switch it back on again.
  host->Post(KeyEvent{Key::Right, true});
  host->Step(kFramesPerSecond);
  host->Post(KeyEvent{Key::Right, false});
  host->Step();
  Press({Key::Down});
  EXPECT_EQ(Selected(), "resolution");
}

TEST_F(MenusTest, InAWindowOfAChosenSizeTheVideoPageShowsTheWindowAndKeepsWhatTheSettingsSay) {
  Platform::Current().window.sizeIsFixed = true;
  OpenMainMenu();
  ASSERT_TRUE(SettingsManager::CurrentSettings()->video.fullscreen) << "the default, which such a window ignores";
  Tap("Settings");
  Tap("Main/Video");
  // The rows show the window as it is, Off and 4x, although the stored setting still says full
  // screen.
  for (const auto& [row, shown] : {std::pair{"fullscreen", "Off"}, {"resolution", "4x"}}) {
    const auto selection = FindObject(row)->Get<SelectionRow>();
    EXPECT_EQ(selection->txtSelectedItem->text, shown) << row;
    EXPECT_FALSE(selection->OffersAChoice()) << row;
  }
  // Nothing to choose there, and the page's one line says why.
  Press({Key::Down});
  ASSERT_EQ(Selected(), "resolution");
  EXPECT_EQ(Find<VideoSettingsPanel>()->descriptionText->Get<Text>()->text,
            "The size of this window was given when the game was started.");
  Press({Key::Escape});
  EXPECT_FALSE(Find<SettingsMenu>()->IsAnythingExceptMainSettingsMenuOpen()) << "showing the window is no change";
  // Even confirming the page must not write the shown Off into the settings.
  Tap("Main/Video");
  Tap("Confirm");
  EXPECT_TRUE(SettingsManager::CurrentSettings()->video.fullscreen) << "for a game started without a size";
}

TEST_F(MenusTest, WhereNothingCanBeSavedTheGameIsToldOnceAndPlayedUnsaved) {
  const std::pair<const char*, std::function<void()>> layouts[] = {
      {"a file where the folder would be", [this] { BlockTheDataFolder(); }},
      {"a folder that takes no file", [this] { BlockTheSavegamesFolder(); }}};
  for (const auto& [layout, block] : layouts) {
    SCOPED_TRACE(layout);
    block();
    // The message is already up when the slots appear, so it is the error scope that takes the
    // input and not UiOnly.
    Launch(InputScope::ErrorMsg);
    EXPECT_THAT(TextOf("Message"), HasSubstr("Nothing you do will be saved"));
    Press({Key::Enter});
    Tap("Slot 1/Choose");
    AwaitScene(StorySceneId::MainMenu);
    EXPECT_FALSE(FindObject("Screen Blocker")) << "told again";
    // Each time the main menu opens it stores the settings.
    Tap("Entries/Savegames");
    AwaitScene(StorySceneId::ProfileSelection);
    Tap("Slot 1/Choose");
    AwaitScene(StorySceneId::MainMenu);
    EXPECT_FALSE(FindObject("Screen Blocker")) << "told again at the main menu";
    // The slot counts as chosen and its metadata exists in memory, although nothing reached the
    // disk. That is what lets Play start the story.
    EXPECT_EQ(SavegameManager::Instance()->CurrentSlotIndex(), 0);
    ASSERT_TRUE(GameMetadata::Current());
    EXPECT_EQ(GameMetadata::Current()->StorySceneToResume(), StorySceneId::I0_1) << "the story from its beginning";
    ASSERT_EQ(Selected(), "Play");
    Press({Key::Enter});
    // The save as the first scene begins fails for the cause that the slot menu told: it is not told again.
    bool toldAgain = false;
    // AwaitScene would not do here, since a message that came and went during the switch would be
    // missed. Each frame is looked at, and toldAgain stays true once it has been set.
    for (int frames = 0;
         frames < 10 * kFramesPerSecond && SceneHandler::Instance()->CurrentStoryScene() != StorySceneId::I0_1;
         ++frames) {
      host->Step();
      toldAgain = toldAgain || FindObject("Screen Blocker");
    }
    host->Step(kFramesPerSecond);
    EXPECT_EQ(SceneHandler::Instance()->CurrentStoryScene(), StorySceneId::I0_1);
    EXPECT_FALSE(toldAgain || FindObject("Screen Blocker")) << "told again as the first scene is saved";
  }
}

TEST_F(MenusTest, ASlotThatCannotBeCreatedIsToldAndPlayedUnsaved) {
  // Blocked only after the launch, so the slots come up without a message and choosing one is the
  // first thing to fail.
  BlockTheDataFolder();
  Tap("Slot 1/Choose");
  EXPECT_EQ(Selected(), "Close");
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_THAT(TextOf("Message"), HasSubstr(Localized("ui.error.messages.action-fragment.create-sg")));
  Press({Key::Enter});
  // The main menu's own write of the settings fails as well, for the same cause: that is not told again.
  AwaitScene(StorySceneId::MainMenu);
  EXPECT_FALSE(FindObject("Screen Blocker"));
  EXPECT_EQ(SavegameManager::Instance()->CurrentSlotIndex(), 0);
}

TEST_F(MenusTest, ThePopUpNamesTheFolderThatHoldsTheSavegames) {
  namespace fs = std::filesystem;
  const TemporaryFolder elsewhere;
  // Each entry arranges the folders and returns the one that the message must name, which is where
  // the file really lies and not the link that leads there.
  const std::pair<const char*, std::function<fs::path()>> layouts[] = {
      {"a folder of the data folder", [&] { return dataFolder.path / "Sorvane"; }},
      {"a folder that Sorvane leads to",
       [&] {
         fs::remove_all(dataFolder.path / "Sorvane");
         fs::create_directory_symlink(elsewhere.path, dataFolder.path / "Sorvane");
         return elsewhere.path;
       }},
      {"the folder of a file that the container leads to",
       [&] {
         // Sorvane is a link by now. Removing it takes away the link and leaves the folder it
         // leads to.
         fs::remove_all(dataFolder.path / "Sorvane");
         fs::create_directories(dataFolder.path / "Sorvane");
         WriteFileAtomically(elsewhere.path / "kept/saveData", ConvertToBinary(GeneralData{}));
         fs::create_symlink(elsewhere.path / "kept/saveData", dataFolder.path / "Sorvane/saveData");
         return elsewhere.path / "kept";
       }},
  };
  for (const auto& [layout, make] : layouts) {
    const fs::path refuses = make();
    Launch();
    // Blocked after the launch, so that it is choosing the slot that fails.
    BlockWritesTo(refuses / "saveData");
    Tap("Slot 1/Choose");
    // The line break makes sure that the folder is named in full and ends there. Without it, a
    // longer path that begins with the folder would match too.
    EXPECT_THAT(TextOf("Message"), HasSubstr(refuses.string() + '\n')) << layout;
    EXPECT_THAT(TextOf("Message"), testing::Not(HasSubstr(".local/share"))) << layout;
    fs::remove_all(TemporaryPathFor(refuses / "saveData"));
  }
}

TEST_F(MenusTest, ADataFolderWhoseNameIsTooLongIsToldAtTheSlotsAndTheGamePlays) {
  namespace fs = std::filesystem;
  // Common file systems allow 255 bytes for a name, so 300 are refused. The link itself can be
  // created, as its target is not looked up until the link is followed.
  const fs::path tooLong = dataFolder.path / std::string(300, 'n');
  fs::create_directory_symlink(tooLong, dataFolder.path / "link");
  for (const fs::path& folder : {tooLong, dataFolder.path / "link"}) {
    Launch(folder, InputScope::ErrorMsg);
    EXPECT_THAT(TextOf("Message"),
                testing::AllOf(HasSubstr("Nothing you do will be saved"),
                               HasSubstr(std::make_error_code(std::errc::filename_too_long).message())))
        << folder;
    Press({Key::Enter});
    EXPECT_EQ(InputScopes::ActiveScope(), InputScope::UiOnly) << folder;
  }
}

TEST_F(MenusTest, ASlotWhoseSettingsCannotBeReadPlaysWithTheDefaultsAndSaysSo) {
  OpenMainMenu();
  SettingsManager::CurrentSettings()->audio.volumeMusic = 0.3f;
  ASSERT_TRUE(SavegameManager::Instance()->WriteSettings());
  // Cut after 500 characters, the XML lacks its end and cannot be parsed. The 0.3 stored before
  // differs from the default, so the 0.8 expected later proves that the defaults were taken.
  const std::string damaged = SavegameManager::Instance()->LoadRawSettings(0)->substr(0, 500);
  SavegameManager::Instance()->SaveRawSettings(0, damaged);

  Launch();
  Tap("Slot 1/Choose");
  EXPECT_THAT(TextOf("Message"), HasSubstr(Localized("ui.error.messages.settings-reset")));
  ExpectAllTextToFit();
  // Reads the file again, so that the comparison is with what is on the disk and not with what the
  // program holds in memory.
  ConsoleSupport::Instance()->LoadDataFromFile();
  EXPECT_EQ(SavegameManager::Instance()->LoadRawSettings(0), damaged) << "loading writes nothing";
  Press({Key::Enter});
  AwaitScene(StorySceneId::MainMenu);
  EXPECT_FLOAT_EQ(SettingsManager::CurrentSettings()->audio.volumeMusic, 0.8f);
  ConsoleSupport::Instance()->LoadDataFromFile();
  const auto stored = SavegameManager::Instance()->LoadRawSettings(0);
  EXPECT_EQ(DeserializeFromXml<GameSettings>(stored.value()).audio.volumeMusic, 0.8f) << "the main menu saves them";
}

TEST_F(MenusTest, AStoredNarrationLanguageWithoutVoicesGivesWayToOneWithThem) {
  OpenMainMenu();
  SettingsManager::CurrentSettings()->audio.voiceoverLocale.id = "xx_XX";
  ASSERT_TRUE(SavegameManager::Instance()->WriteSettings());
  Launch();
  OpenMainMenu();
  EXPECT_EQ(SettingsManager::CurrentSettings()->audio.voiceoverLocale.id, "en_US");
  Tap("Settings");
  Tap("Main/Audio");
  // The page closes without a question, so the replaced language must not count as a change made
  // by the player.
  Press({Key::Escape});
  EXPECT_FALSE(Find<SettingsMenu>()->IsAnythingExceptMainSettingsMenuOpen()) << "the player has changed nothing";
}

TEST_F(MenusTest, ADamagedPreferencesFileIsToldAtTheSlotsOnce) {
  // The text breaks off inside a string. The stream is a temporary, so the file is closed and
  // complete before the game starts.
  std::ofstream(dataFolder.path / "preferences.json") << R"({"completeAchievement": "{\"data\": [)";
  Launch(InputScope::ErrorMsg);
  EXPECT_THAT(TextOf("Message"), HasSubstr("preferences.json.unreadable-1"));
  EXPECT_THAT(TextOf("Message"), HasSubstr(dataFolder.path.string()));
  ExpectAllTextToFit();
  Press({Key::Enter});
  EXPECT_FALSE(FindObject("Screen Blocker"));
  Launch();
  EXPECT_FALSE(FindObject("Screen Blocker"));
}

TEST_F(MenusTest, WhatIsToBeToldAtOnceIsToldOneAfterTheOther) {
  std::filesystem::create_directories(dataFolder.path / "Sorvane");
  std::ofstream(dataFolder.path / "preferences.json") << "[";
  std::ofstream(dataFolder.path / "Sorvane/saveData") << "noise";
  Launch(InputScope::ErrorMsg);
  std::vector<std::string> told;
  // The limit of three keeps a message that returns forever from hanging the test, and a third
  // message would fail the comparison below. The order of the two is left open.
  while (FindObject("Screen Blocker") && told.size() < 3) {
    told.push_back(TextOf("Message"));
    Press({Key::Enter});
  }
  EXPECT_THAT(told, testing::UnorderedElementsAre(HasSubstr("preferences.json.unreadable-1"),
                                                  HasSubstr("saveData.unreadable-1")));
}

TEST_F(MenusTest, AFailedSaveWithinASwitchCanBeAcknowledgedByKey) {
  OpenMainMenu();
  BlockTheDataFolder();
  Tap("Entries/Savegames");
  // The tap has begun a switch of scenes, and this save fails in the middle of it.
  EXPECT_FALSE(SavegameManager::Instance()->WriteEverything());
  host->Step(kFramesPerSecond);
  ExpectAllTextToFit();
  Press({Key::Enter});
  // Closing the message takes away its own scope and leaves that of the switch, which goes on to
  // the slots.
  EXPECT_THAT(InputScopes::StackContents(), testing::ElementsAre(InputScope::Disabled));
  EXPECT_TRUE(Find<SaveSymbol>());
  AwaitScene(StorySceneId::ProfileSelection);
  host->Step(kFramesPerSecond);
  EXPECT_FALSE(Find<SaveSymbol>());
}

// Gives the scene handler a story scene to be in, without any content that could disturb the pause
// menu.
class EmptyStageDirector : public SceneDirectorBase {
 public:
  EmptyStageDirector() : SceneDirectorBase({.id = StorySceneId::I1}) {}
};

/// In a story scene that has a player and the pause menu, and nothing else.
class PauseTest : public MenusTest {
 protected:
  // The base class has already launched the game. The main menu is opened for its slot and
  // settings, then its canvas is destroyed, so that the pause menu is the only one to take the
  // focus. The player is set inactive before the controller is added.
  PauseTest() {
    OpenMainMenu();
    FindObject("Canvas")->DestroyNow();
    pause = Instantiate("Pause Menu")->Get<Pause>();
    pause->object.Add<FocusManager>();
    SceneHandler::Instance()->SwitchToSceneDirector(*Object::Create().Add<EmptyStageDirector>());
    Object& player = Object::Create();
    player.SetActive(false);
    SceneBindings::Instance()->player = player.Add<PlayerController>();
    InputScopes::ResetStackAndEnterInputScope(InputScope::Player);
    host->Step();
  }

  /// The label tells of the save on the disk: its date there is changed, as a copy put back from a backup would.
  static void DateTheSaveOnTheDisk(const std::function<void(DateTime&)>& change) {
    // A copy, so the metadata in memory keeps its date and only the save of slot 0, the one
    // OpenMainMenu chose, is changed.
    GameMetadata metadata = *GameMetadata::Current();
    change(metadata.modified.game);
    SavegameManager::Instance()->SaveRawMetadata(0, SerializeSavegamePart(metadata, FilenameMetadata));
  }

  Ref<Pause> pause;
};

TEST_F(PauseTest, EscapeStepsBackOneLayerAtATime) {
  using enum Key;
  // 150 seconds are two and a half minutes, shown as 2. The half minute to spare keeps the label
  // the same however slowly the test runs.
  DateTheSaveOnTheDisk([](DateTime& saved) { saved.local -= std::chrono::seconds(150); });
  Press({Escape});
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(TextOf("Last saved"), "Saved 2 minutes ago");
  ExpectAllTextToFit();
  // Down and Enter open the settings, the second Enter the Game page. From here each Escape goes
  // back one layer: page, settings, then the question about leaving, and last the pause itself.
  Press({Down, Enter, Enter});
  EXPECT_EQ(Selected(), "language");
  Press({Escape});
  EXPECT_EQ(Selected(), "Game");
  Press({Escape});
  EXPECT_EQ(Selected(), "Settings");
  Tap("To main menu");
  Press({Up});
  EXPECT_EQ(Selected(), "No");
  Press({Escape});
  EXPECT_TRUE(pause->BGamePaused);
  Press({Escape});
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(InputScopes::ActiveScope(), InputScope::Player);
}

TEST_F(PauseTest, ASaveDatedAfterTheClockSaysWhenItWasMade) {
  // A date this far ahead would give a negative number of minutes. The label has to show the date
  // instead, and the check for "-" rules out both a minus sign and the form used in the file.
  DateTheSaveOnTheDisk([](DateTime& saved) { saved = *DateTime::Parse("9000-01-02T10:05:00"); });
  Press({Key::Escape});
  EXPECT_THAT(TextOf("Last saved"), HasSubstr("9000"));
  EXPECT_THAT(TextOf("Last saved"), testing::Not(HasSubstr("-")));
  ExpectAllTextToFit();
}

TEST_F(PauseTest, LeavingASettingsPageFocusesItsRow) {
  Press({Key::Escape, Key::Down, Key::Enter});
  ExpectEveryPageToLeadBackToItsRow();
}

TEST_F(PauseTest, AGamepadReachesTheSettingsAndBack) {
  using enum GamepadButton;
  host->Post(GamepadConnectedEvent{});
  // Start pauses, Down and South open the settings, and South opens the Game page. Down and Right
  // switch the timer off, Up twice and South confirm it, and East twice leaves the settings and
  // then the pause.
  for (const auto button : {Start, Down, South, South, Down, Right, Up, Up, South, East, East}) {
    host->Post(GamepadButtonEvent{0, button, true});
    host->Post(GamepadButtonEvent{0, button, false});
    host->Step(3);
  }
  EXPECT_FALSE(SettingsManager::CurrentSettings()->dialog.dialogTimer);
  EXPECT_FALSE(pause->BGamePaused);
}

TEST_F(PauseTest, UnPauseLeavesAChangedPageWithoutKeepingTheChange) {
  Press({Key::Escape, Key::Down, Key::Enter, Key::Enter, Key::Down, Key::Right});
  // The timer has been switched off on the page but not confirmed. Ending the pause from outside
  // must drop that change, and the next pause must begin at Continue and not in the settings.
  pause->UnPause();
  EXPECT_FALSE(pause->BGamePaused);
  EXPECT_TRUE(SettingsManager::CurrentSettings()->dialog.dialogTimer);
  Press({Key::Escape});
  EXPECT_EQ(Selected(), "Continue");
}

TEST_F(PauseTest, LosingFocusPausesExceptWithinASwitch) {
  World& world = World::Current();
  world.SetFocus(false);
  // Without the focus no input is taken. The pause menu gets it only once the window is back.
  EXPECT_EQ(InputScopes::ActiveScope(), InputScope::Disabled);
  world.SetFocus(true);
  EXPECT_EQ(InputScopes::ActiveScope(), InputScope::Pause);

  // Begins the switch to the main menu. Losing and regaining the focus during it must neither
  // pause the game nor give the input back early.
  pause->BackToMenu();
  world.SetFocus(false);
  world.SetFocus(true);
  EXPECT_FALSE(pause->BGamePaused);
  EXPECT_EQ(InputScopes::ActiveScope(), InputScope::Disabled);
}

TEST_F(PauseTest, TheOutroYieldsToThePauseAndLeadsToTheMenuOnceItsButtonHasFadedIn) {
  const auto outro = Instantiate("Intro Outro")->Get<IntroOutro>();
  outro->object.SetActive(true);
  outro->Show();
  host->Step(5 * kFramesPerSecond);
  // Too early: the button has not faded in yet, so Enter leads nowhere.
  Press({Key::Enter});
  EXPECT_FALSE(SceneHandler::Instance()->IsSwitching());

  pause->PauseGame();
  host->Step(2);
  EXPECT_EQ(Selected(), "Continue");
  // This Enter only ends the pause. After another second the button is ready, and the Enter below
  // starts the switch.
  Press({Key::Enter});
  host->Step(kFramesPerSecond);
  ExpectAllTextToFit();
  Press({Key::Enter});
  EXPECT_TRUE(Audio::Current().listenerPaused);
  AwaitScene(StorySceneId::MainMenu);
}

TEST_F(PauseTest, APauseGivesBackTheSlowMotionItStopped) {
  for (const bool byFocus : {true, false}) {
    SCOPED_TRACE(byFocus ? "the window lost its focus" : "the player paused");
    // A scale other than 1 shows that the pause gives back what it found and does not simply set
    // normal speed.
    Time::SetScale(0.25f);
    if (byFocus) {
      World::Current().SetFocus(false);
      World::Current().SetFocus(true);
    } else {
      Press({Key::Escape});
    }
    EXPECT_EQ(Time::Scale(), 0);
    Press({Key::Escape});
    EXPECT_FALSE(pause->BGamePaused);
    EXPECT_EQ(Time::Scale(), 0.25f);
  }
  // Whatever set the time while the game was paused, as an error message does when it goes, has the last word.
  Press({Key::Escape});
  Time::SetScale(1);
  Press({Key::Escape});
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PauseTest, RegainingFocusLeavesADirectorsToken) {
  // Stands for a director that has locked the input. Losing the focus disables the input too, so
  // regaining it must take back only its own entry and leave this one.
  InputScopes::EnterScope(InputScope::Disabled);
  World::Current().SetFocus(false);
  World::Current().SetFocus(true);
  EXPECT_EQ(InputScopes::ActiveScope(), InputScope::Disabled);
}

TEST_F(PauseTest, EachVolumeIsJudgedByASoundOfItsOwnGroupThoughTheGameIsSilent) {
  Press({Key::Escape, Key::Down, Key::Enter});
  Tap("Main/Audio");
  for (const auto& [row, group] : {std::pair{"music", "Music"}, {"sound", "Sound"}, {"speech", "Speech"}}) {
    Tap(fmt::format("{}/Previous", row));
    // The newest source is the last child, so it belongs to the row just tapped.
    const auto sample = FindObject("Temporary audio sources")->Children().back()->Get<AudioSource>();
    EXPECT_EQ(sample->group, group);
    // Time has moved on in the sample, so it is heard although the pause silences the game.
    EXPECT_GT(sample->Time(), 0) << group;
  }
}

}  // namespace
}  // namespace sorvane
