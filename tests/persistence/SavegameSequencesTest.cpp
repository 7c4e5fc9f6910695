// Random sequences of what a player, the disk and a second game on the same data folder do, after each of which the
// savegames on the disk and what the game tells of them are checked. A failure prints its seed and its steps, and
// SORVANE_SEQUENCES=N walks N sequences rather than the few hundred of a normal run.
#include <unistd.h>

#include <fstream>
#include <pugixml.hpp>
#include <random>
#include <ranges>

#include "engine/core/Files.h"
#include "engine/host/DataDirectoryLock.h"
#include "engine/host/Platform.h"
#include "persistence/CellData.h"
#include "persistence/ConsoleSupport.h"
#include "persistence/DirectorySavegameManager.h"
#include "persistence/DiskKnowledge.h"
#include "persistence/GameMetadata.h"
#include "persistence/GameState.h"
#include "persistence/SaveLoad.h"
#include "persistence/SavegameManager.h"
#include "persistence/SettingsManager.h"
#include "persistence/XmlSavegame.h"
#include "scenes/TestingVariables.h"
#include "support/ForkedGame.h"
#include "support/WorldTest.h"

namespace sorvane {
namespace {

namespace fs = std::filesystem;
constexpr int kSlots = ISavegameManager::NumberOfSlots;

/// A story is told apart by the number in its game state; its scene counts the saves of its scenes.
struct Story {
  int id = 0;
  int scene = 0;
  float brightness = 0;
  bool operator==(const Story&) const = default;
};

struct SlotOnDisk {
  enum Kind { Empty, Whole, Broken } kind = Empty;
  Story story;
  std::string problem;
  /// Where Play goes on, and when it was saved.
  GameMetadata metadata;
};

/// The scene that a story is at after `saves` saves of its scenes: the game scenes in their order, over again.
StorySceneId SceneAfter(int saves) {
  const auto& order = StorySceneIds::ContentStoryScenesInOrder;
  return order[static_cast<std::size_t>(saves) % (order.size() - 1)];
}
using Disk = std::array<SlotOnDisk, kSlots>;

fs::path ContainerIn(const fs::path& data) { return data / ConsoleSupport::mountName / ConsoleSupport::saveFileName; }

std::array<fs::path, 2> KeptFiles(const fs::path& data) { return {ContainerIn(data), data / Preferences::kFileName}; }

std::string Key(int slot, std::string_view name) { return fmt::format("{}_{}", slot, name); }

const std::string* Entry(const GeneralData& container, const std::string& key) {
  const auto entry = std::ranges::find(container.allDataBytes, key, &DataBytes::key);
  return entry == container.allDataBytes.end() || !entry->data ? nullptr : &*entry->data;
}

/// The slots as the next game would find them. A file that cannot be read holds nothing: the game sets it aside.
Disk ReadDisk(const fs::path& data) {
  Disk disk;
  std::string bytes;
  try {
    bytes = ReadRegularFile(ContainerIn(data), SaveLoadBase::kLargestFile);
  } catch (const std::exception&) {
    return disk;
  }
  const auto container = ConvertFromBinary<GeneralData>(bytes);
  if (!container) return disk;
  for (int slot = 0; slot < kSlots; ++slot) {
    SlotOnDisk& on = disk[slot];
    if (!Entry(*container, Key(slot, DirectorySavegameManager::FilenameVersion))) continue;
    on.kind = SlotOnDisk::Broken;
    for (const std::string_view part : {FilenameMetadata, FilenameSettings, FilenameGameState, FilenameGameCell}) {
      if (!Entry(*container, Key(slot, part))) on.problem += fmt::format("no {}; ", part);
    }
    if (!on.problem.empty()) continue;
    pugi::xml_document state, settings;
    if (!state.load_string(Entry(*container, Key(slot, FilenameGameState))->c_str()) ||
        !settings.load_string(Entry(*container, Key(slot, FilenameSettings))->c_str())) {
      on.problem = "a part that is no XML";
      continue;
    }
    const pugi::xml_node root = state.child("gamestate");
    on.story = {root.child("standingWithChief").text().as_int(), root.child("investigationScore").text().as_int(),
                settings.first_child().child("dialog").child("textBrightness").text().as_float()};
    try {
      on.metadata = DeserializeMetadataPart(*Entry(*container, Key(slot, FilenameMetadata)));
    } catch (const std::exception&) {
      on.problem = "metadata that cannot be read";
      continue;
    }
    on.kind = on.story.id > 0 ? SlotOnDisk::Whole : SlotOnDisk::Broken;
    if (on.story.id <= 0) on.problem = "no story in its game state";
  }
  return disk;
}

std::string Describe(const SlotOnDisk& slot) {
  switch (slot.kind) {
    case SlotOnDisk::Empty: return "empty";
    case SlotOnDisk::Whole: return fmt::format("story {} at scene {}", slot.story.id, slot.story.scene);
    default: return "broken (" + slot.problem + ")";
  }
}

/// The parts of a savegame as the game writes them, with a mark where the story's number and scene go.
struct SavegameParts {
  std::string version, metadata, settings, gameState, cell;
};
constexpr int kStoryMark = 777001, kSceneMark = 777002;

std::string Replaced(std::string text, int mark, int value) {
  const std::string from = fmt::format(">{}<", mark);
  const std::size_t at = text.find(from);
  return at == std::string::npos ? text : text.replace(at, from.size(), fmt::format(">{}<", value));
}

/// The metadata with the scene where Play goes on after that many saves of the story's scenes.
std::string AtScene(std::string metadata, int saves) {
  const std::string from = "<lastStoryScene>", to = "</lastStoryScene>";
  const std::size_t at = metadata.find(from);
  if (at == std::string::npos) return metadata;
  const std::size_t begin = at + from.size();
  return metadata.replace(begin, metadata.find(to, begin) - begin, fmt::format("{}", SceneAfter(saves)));
}

/// The first game: a world with the savegame manager, as the game has it from its slot menu on.
class FirstGame {
 public:
  explicit FirstGame(const fs::path& data) : data_(data) {}
  ~FirstGame() { Stop(); }

  bool Running() const { return world_.has_value(); }

  /// False where another game holds the folder.
  bool Start() {
    Stop();
    try {
      lock_.emplace(data_, KeptFiles(data_));
    } catch (const DataDirectoryRefused&) {
      return false;
    }
    world_.emplace(WorldOptions{.dataDirectory = data_, .wallClock = std::chrono::system_clock::now});
    Platform::Current().claimDataDirectory = [this] { return lock_->Claim(); };
    Content::Current().Put("cell/cases.xml", "<Cases/>");
    Content::Current().Put("cell/clues.xml", "<Clues/>");
    Content::Current().Put("cell/news.xml", "<NewsCollection/>");
    Content::Current().Put("cell/glossary.xml", "<glossary/>");
    Object::Create("TestingVariables").Add<TestingVariables>();
    Object::Create("CellData").Add<CellData>();
    manager = Object::Create("SavegameManager").Add<DirectorySavegameManager>();
    SavegameManager::OnWriteError.Subscribe(
        &listener_, [this](int, const SavegameManagerException& error) { refusals.push_back(error); });
    ConsoleSupport::Instance()->LoadDataFromFile();
    return true;
  }

  /// The slot menu as it shows the slots, from what the game holds: the story of each, or none.
  std::array<std::optional<int>, kSlots> ShowSlotMenu() {
    std::array<std::optional<int>, kSlots> shown;
    for (int slot = 0; slot < kSlots; ++slot) {
      std::optional<SavegameVersion> version;
      if (manager->DetectSavegame(slot, version) && version && manager->LoadSavegameMetadata(slot)) {
        pugi::xml_document state;
        if (state.load_string(manager->LoadRawGameState(slot).value_or("").c_str())) {
          shown[slot] = state.child("gamestate").child("standingWithChief").text().as_int();
        }
      }
      manager->SlotShown(slot);
    }
    return shown;
  }

  /// What the pause menu's label of the last save, its quit dialog and its back-to-menu dialog read: nothing where the
  /// story is stored nowhere; else the save that the disk holds, and whether it is one of an earlier scene.
  struct Told {
    DiskKnowledge::Place place;
    std::optional<GameMetadata> save;
  };
  Told WhatTheGameTells() const {
    const DiskKnowledge::Stored& stored = manager->CurrentSavegameOnDisk();
    return {stored.place, stored.metadata};
  }

  /// The writes that failed since the last look, with their words.
  std::vector<SavegameManagerException> refusals;

  void Stop() {
    manager = nullptr;
    refusals.clear();
    world_.reset();
    lock_.reset();
  }

  Ref<DirectorySavegameManager> manager;

 private:
  fs::path data_;
  std::optional<DataDirectoryLock> lock_;
  std::optional<World> world_;
  struct Listener : Tracked {
  } listener_;
};

/// A second game on the same folder, in a process of its own that holds nothing of the first one's. It writes the
/// container as the game does: under the folder's lock, read again where it has taken a lock since it last read, and
/// only over slots that hold what it last read or wrote there.
class SecondGame {
 public:
  SecondGame(const fs::path& data, const std::vector<SavegameParts>& parts)
      : game_([&](int words, int answers) { Run(data, parts, words, answers); }) {}

  void Kill() { game_.Kill(); }

  pid_t Process() const { return game_.Process(); }

  /// 'Y' done, 'N' not written, 'R' refused at start; '?' no answer.
  char Do(char word, int slot = 0, int id = 0) const {
    const std::array<int, 3> message = {word, slot, id};
    return game_.Ask(std::as_bytes(std::span(message)), std::chrono::seconds(30)).value_or('?');
  }

 private:
  struct State {
    fs::path data;
    const std::vector<SavegameParts>* parts;
    std::optional<DataDirectoryLock> lock;
    std::uint64_t readUnder = 0;
    GeneralData container;
    std::array<std::optional<std::string>, kSlots> known;
    int slot = -1, id = 0, scene = 0;

    void Read() {
      container = {};
      try {
        container = ConvertFromBinary<GeneralData>(ReadRegularFile(ContainerIn(data), SaveLoadBase::kLargestFile))
                        .value_or(GeneralData{});
      } catch (const std::exception&) {
      }
    }
    std::optional<std::string> MetadataOf(int of) const {
      if (!Entry(container, Key(of, DirectorySavegameManager::FilenameVersion))) return std::nullopt;
      const std::string* metadata = Entry(container, Key(of, FilenameMetadata));
      return metadata ? std::optional(*metadata) : std::nullopt;
    }
    void Put(const std::string& key, std::optional<std::string> bytes) {
      auto& entries = container.allDataBytes;
      std::erase_if(entries, [&](const DataBytes& entry) { return entry.key == key; });
      if (bytes) entries.push_back({key, std::move(bytes)});
    }
    /// Writes the story of `at`, or removes it.
    bool Commit(int at, bool remove) {
      const std::optional<std::uint64_t> taken = lock->Claim();
      if (!taken) return false;
      // Read again where a lock was taken since, or the file is another: in the way the game asks, more often.
      readUnder = *taken;
      Read();
      if (MetadataOf(at) != known[at]) return false;
      const GeneralData before = container;
      const SavegameParts& of = (*parts)[id % parts->size()];
      const std::string metadata = AtScene(of.metadata, scene);
      using Manager = DirectorySavegameManager;
      if (remove) {
        Put(Key(at, Manager::FilenameVersion), std::nullopt);
      } else {
        Put(Key(at, Manager::FilenameVersion), of.version);
        Put(Key(at, FilenameMetadata), metadata);
        Put(Key(at, FilenameSettings), of.settings);
        Put(Key(at, FilenameGameState), Replaced(Replaced(of.gameState, kStoryMark, id), kSceneMark, scene));
        Put(Key(at, FilenameGameCell), of.cell);
      }
      try {
        fs::create_directories(ContainerIn(data).parent_path());
        WriteFileAtomically(ContainerIn(data), ConvertToBinary(container));
      } catch (const std::exception&) {
        container = before;
        return false;
      }
      known[at] = remove ? std::nullopt : std::optional(metadata);
      return true;
    }
  };

  static void Run(const fs::path& data, const std::vector<SavegameParts>& parts, int words, int answers) {
    State state{.data = data, .parts = &parts};
    std::array<int, 3> message{};
    while (read(words, message.data(), sizeof message) == sizeof message) {
      const auto [word, slot, id] = message;
      char letter = 'N';
      if (word == 's') {
        state.lock.reset();
        try {
          state.lock.emplace(data, KeptFiles(data));
          state.readUnder = 0;
          state.Read();
          for (int each = 0; each < kSlots; ++each) state.known[each] = state.MetadataOf(each);
          state.slot = -1;
          letter = 'Y';
        } catch (const DataDirectoryRefused&) {
          letter = 'R';
        }
      } else if (word == 'q') {
        state.lock.reset();
        letter = 'Y';
      } else if (state.lock && word == 'n') {
        state.slot = slot;
        state.id = id;
        state.scene = 0;
        letter = state.Commit(slot, false) ? 'Y' : 'N';
      } else if (state.lock && word == 'w' && state.slot >= 0) {
        ++state.scene;
        letter = state.Commit(state.slot, false) ? 'Y' : 'N';
      } else if (state.lock && word == 'd') {
        letter = state.Commit(slot, true) ? 'Y' : 'N';
        if (letter == 'Y' && slot == state.slot) state.slot = -1;
      }
      if (write(answers, &letter, 1) != 1) return;
    }
  }

  ForkedGame game_;
};

/// The parts of a story of the second game, one set for each of its stories, each with a metadata of its own.
std::vector<SavegameParts> MakeSecondGamesParts() {
  const TemporaryFolder folder;
  FirstGame maker(folder.path);
  EXPECT_TRUE(maker.Start());
  std::vector<SavegameParts> parts;
  for (int each = 0; each < 8; ++each) {
    GameState state;
    state.standingWithChief = kStoryMark;
    state.investigationScore = kSceneMark;
    GameSettings settings;
    settings.dialog.textBrightness = 0.5f;
    EXPECT_TRUE(maker.manager->CreateSavegame(0, settings, state, GameCell{}));
    const auto version = ConsoleSupport::Instance()->LoadSlotData<RawBytes>("0_version.txt");
    parts.push_back({version->bytes, *maker.manager->LoadRawMetadata(0), *maker.manager->LoadRawSettings(0),
                     *maker.manager->LoadRawGameState(0), *maker.manager->LoadRawCellState(0)});
  }
  return parts;
}

enum class Step {
  NewGame,
  SceneSave,
  SettingsWrite,
  Delete,
  Play,
  Quit,
  Kill,
  Start,
  FolderRemoved,
  ReadOnly,
  Writable,
  Full,
  LockFileRemoved,
  OlderCopy,
  SlotMenu,
  SecondStart,
  SecondNewGame,
  SecondSave,
  SecondDelete,
  SecondQuit,
  SecondKill,
};
constexpr std::array kStepNames = {"new game",
                                   "scene save",
                                   "settings write",
                                   "delete",
                                   "play",
                                   "quit",
                                   "kill",
                                   "new start",
                                   "folder removed",
                                   "read-only",
                                   "writable again",
                                   "full",
                                   "lock file removed",
                                   "older copy",
                                   "slot menu",
                                   "second: start",
                                   "second: new game",
                                   "second: save",
                                   "second: delete",
                                   "second: quit",
                                   "second: kill"};
constexpr std::array kWeights = {4, 4, 3, 5, 2, 1, 1, 2, 3, 1, 2, 1, 1, 2, 2, 4, 4, 2, 2, 4, 1};

/// One sequence: the games, the disk, and what the test knows of them.
class Sequence {
 public:
  /// On an empty `data`, with a second game that has not started; it goes on with the next sequence.
  Sequence(const fs::path& data, const std::vector<SavegameParts>& parts, std::optional<SecondGame>& second,
           std::uint32_t seed)
      : data_(data), parts_(parts), first_(data), second_(second), random_(seed) {
    if (!second_) second_.emplace(data, parts);
  }
  ~Sequence() {
    first_.Stop();
    if (second_) second_->Do('q');
  }

  /// The failures, with the steps that led to them.
  std::string Run(int steps) {
    StartFirst();
    Note("new start", first_.Running() ? "" : "refused");
    for (int count = 0; count < steps; ++count) {
      // Only steps that do something where the games stand, on a slot that the game's menu offers for them.
      std::array<int, kStepNames.size()> weights = kWeights;
      for (std::size_t each = 0; each < weights.size(); ++each) {
        if (Slots(static_cast<Step>(each)).empty()) weights[each] = 0;
      }
      Follow(weights);
      std::discrete_distribution<int> pick(weights.begin(), weights.end());
      const auto step = static_cast<Step>(pick(random_));
      std::vector<int> slots = Slots(step);
      if (const std::vector<int> contested = Contested(step);
          !contested.empty() && std::bernoulli_distribution(0.75)(random_)) {
        slots = contested;
      }
      const int slot = slots[std::uniform_int_distribution<std::size_t>(0, slots.size() - 1)(random_)];
      before_ = ReadDisk(data_);
      const std::string result = Do(step, slot);
      Note(fmt::format("{}{}", kStepNames[static_cast<int>(step)], NeedsSlot(step) ? fmt::format(" {}", slot + 1) : ""),
           result);
      Check(step);
      if (!failure_.empty()) return fmt::format("{}\nafter the steps\n{}", failure_, steps_);
    }
    return {};
  }

 private:
  enum class Who { First, Second, Disk };

  /// The slots on which `step` can be taken now; {0} for one that takes none, nothing where it cannot be taken.
  std::vector<int> Slots(Step step) const {
    using enum Step;
    const auto where = [](const std::array<std::optional<int>, kSlots>& menu, bool shown) {
      std::vector<int> slots;
      for (int slot = 0; slot < kSlots; ++slot) {
        if (menu[slot].has_value() == shown) slots.push_back(slot);
      }
      return slots;
    };
    const std::vector<int> any = {0};
    switch (step) {
      case NewGame: return first_.Running() ? where(menu_, false) : std::vector<int>{};
      case Delete: return first_.Running() ? where(menu_, true) : std::vector<int>{};
      case SceneSave:
      case SettingsWrite: return first_.Running() && current_ ? any : std::vector<int>{};
      case Play: return first_.Running() && (current_ || !where(menu_, true).empty()) ? any : std::vector<int>{};
      case Quit:
      case Kill: return first_.Running() ? any : std::vector<int>{};
      case SecondStart: return secondRunning_ ? std::vector<int>{} : any;
      case SecondNewGame: return secondRunning_ ? where(secondMenu_, false) : std::vector<int>{};
      case SecondDelete: return secondRunning_ ? where(secondMenu_, true) : std::vector<int>{};
      case SecondSave: return secondRunning_ && second_story_ ? any : std::vector<int>{};
      case SecondQuit: return secondRunning_ ? any : std::vector<int>{};
      case OlderCopy: return copies_.empty() ? std::vector<int>{} : any;
      case SlotMenu: return first_.Running() ? any : std::vector<int>{};
      default: return any;
    }
  }

  /// Where the first game lost its lock, what a second game does on the folder, and what the first does to the slots
  /// that the second wrote meanwhile, are drawn more often: they are the sequences in which one game's write may meet
  /// another's story, which a draw of each step on its own reaches only now and then.
  void Follow(std::array<int, kStepNames.size()>& weights) const {
    using enum Step;
    const auto favour = [&](Step step) {
      if (weights[static_cast<int>(step)] > 0) weights[static_cast<int>(step)] += 12;
    };
    if (lockLost_ && !secondRunning_) favour(SecondStart);
    if (!Contested(SecondNewGame).empty()) favour(SecondNewGame);
    if (!Contested(Delete).empty()) favour(Delete);
    if (lockLost_ && current_) weights[static_cast<int>(SettingsWrite)] += 4;
    // Where the second game has written since, the first one's slot menu may show what it wrote.
    if (lockLost_ && secondMenu_ != menu_) favour(SlotMenu);
  }

  /// The slots on which `step` meets the other game: a free one in the second game's menu that the first's shows
  /// a story in, or one in the first's menu that the second game has written another story to since.
  std::vector<int> Contested(Step step) const {
    std::vector<int> slots;
    if (!lockLost_) return slots;
    const std::vector<int> offered = Slots(step);
    for (const int slot : offered) {
      if ((step == Step::SecondNewGame && menu_[slot] && !secondMenu_[slot]) ||
          (step == Step::Delete && menu_[slot] && secondMenu_[slot] && secondMenu_[slot] != menu_[slot])) {
        slots.push_back(slot);
      }
    }
    return slots;
  }

  static bool NeedsSlot(Step step) {
    using enum Step;
    return step == NewGame || step == Delete || step == SecondNewGame || step == SecondDelete;
  }

  void Note(const std::string& step, const std::string& result) {
    steps_ += fmt::format("  {}{}\n", step, result.empty() ? "" : " -> " + result);
  }

  void Fail(const std::string& what) {
    if (failure_.empty()) failure_ = what;
  }

  ISavegameManager& Manager() { return *first_.manager; }

  void StartFirst() {
    current_.reset();
    lockLost_ = false;
    if (first_.Start()) ReadSlotMenu();
  }

  /// What the slot menu shows: each story there is one that the player has seen.
  void ReadSlotMenu() {
    menu_ = first_.ShowSlotMenu();
    for (int slot = 0; slot < kSlots; ++slot) {
      if (menu_[slot]) firstKnows_.insert({slot, *menu_[slot]});
    }
  }

  static std::string Answer(bool done) { return done ? "true" : "false"; }

  std::string Do(Step step, int slot) {
    using enum Step;
    who_ = step >= SecondStart ? Who::Second : step >= FolderRemoved && step != SlotMenu ? Who::Disk : Who::First;
    answered_.reset();
    shown_ = menu_;
    if (who_ == Who::First && step != Start && !first_.Running()) return "not running";
    switch (step) {
      case NewGame: {
        // The player takes a slot that his menu shows free; on another he plays what is there.
        if (menu_[slot]) return Do(Play, slot);
        const int id = nextId_++;
        GameState state;
        state.standingWithChief = id;
        GameSettings settings;
        settings.dialog.textBrightness = brightness_;
        const bool created = Manager().CreateSavegame(slot, settings, state, GameCell{});
        current_ = {slot, {id, 0, brightness_}};
        if (created) {
          menu_[slot] = id;
          firstKnows_.insert({slot, id});
        }
        if (!Manager().CurrentSavegame()) {
          Fail(fmt::format("the new game of slot {} is not played at all", slot + 1));
          current_.reset();
        }
        answered_ = created;
        return Answer(created);
      }
      case SceneSave: {
        if (!current_) return "no story";
        ++GameState::Current()->investigationScore;
        ++current_->story.scene;
        // As the switch to the next scene saves it: the scene where Play goes on, unless the save fails.
        GameMetadata& metadata = *GameMetadata::Current();
        const StorySceneId resumeAt = std::exchange(metadata.lastStoryScene, SceneAfter(current_->story.scene));
        answered_ = Manager().WriteEverything();
        if (*answered_) Wrote();
        if (!*answered_) metadata.lastStoryScene = resumeAt;
        return Answer(*answered_);
      }
      case SettingsWrite: {
        if (!current_) return "no story";
        brightness_ = brightness_ >= 0.9f ? 0.1f : brightness_ + 0.1f;
        Manager().CurrentSavegame()->settings->dialog.textBrightness = brightness_;
        current_->story.brightness = brightness_;
        answered_ = Manager().WriteSettings();
        if (*answered_) Wrote();
        return Answer(*answered_);
      }
      case Delete: {
        // From the slot menu, of a story that it shows.
        if (!menu_[slot]) return "nothing shown";
        current_.reset();
        deleted_ = slot;
        answered_ = Manager().DeleteSavegame(slot);
        // The slot menu reads the slots again after every delete.
        ReadSlotMenu();
        return Answer(*answered_);
      }
      case Play: {
        int from = current_ ? current_->slot : slot;
        for (int each = 0; !current_ && !menu_[from] && each < kSlots; ++each) from = each;
        if (!Manager().LoadSavegame(from)) {
          current_.reset();
          return "false";
        }
        const GameState& state = *GameState::Current();
        current_ = {from,
                    {state.standingWithChief, state.investigationScore,
                     Manager().CurrentSavegame()->settings->dialog.textBrightness}};
        if (Manager().IsCurrentSavegameStored()) firstKnows_.insert({from, state.standingWithChief});
        return fmt::format("story {} at scene {}", state.standingWithChief, state.investigationScore);
      }
      case Quit:
      case Kill:
        first_.Stop();
        current_.reset();
        lockLost_ = false;
        return {};
      case Start: StartFirst(); return first_.Running() ? "" : "refused";
      case SlotMenu:
        // From the main menu: the story is left, and the slots read again.
        current_.reset();
        ReadSlotMenu();
        return fmt::format("{}", fmt::join(menu_ | std::views::transform([](const std::optional<int>& story) {
                                             return story ? fmt::format("story {}", *story) : std::string("empty");
                                           }),
                                           ", "));
      case FolderRemoved:
        lockLost_ = first_.Running();
        fs::remove_all(data_);
        blocked_.reset();
        return {};
      case ReadOnly:
      case Full:
        blocked_ = step;
        Block();
        return {};
      case Writable:
        blocked_.reset();
        for (const pid_t process : processes_) {
          std::error_code ignored;
          fs::remove_all(WriterOf(ContainerIn(data_), process), ignored);
          fs::remove_all(WriterOf(data_ / Preferences::kFileName, process), ignored);
        }
        return {};
      case LockFileRemoved: {
        lockLost_ = first_.Running();
        std::error_code ignored;
        fs::remove(data_ / "instance.lock", ignored);
        fs::remove(ContainerIn(data_).parent_path() / "instance.lock", ignored);
        return {};
      }
      case OlderCopy: {
        if (copies_.empty()) return "none";
        const std::string& copy = copies_[std::uniform_int_distribution<std::size_t>(0, copies_.size() - 1)(random_)];
        fs::create_directories(ContainerIn(data_).parent_path());
        // As a keeper of backups puts it back, past whatever keeps the games from writing.
        const fs::path aside = ContainerIn(data_).string() + ".copy";
        std::ofstream(aside, std::ios::binary) << copy;
        fs::rename(aside, ContainerIn(data_));
        return {};
      }
      case SecondStart: {
        const char letter = second_->Do('s');
        if (letter == 'Y') {
          const Disk disk = ReadDisk(data_);
          for (int each = 0; each < kSlots; ++each) {
            secondMenu_[each] =
                disk[each].kind == SlotOnDisk::Whole ? std::optional(disk[each].story.id) : std::nullopt;
            if (secondMenu_[each]) secondKnows_.insert({each, *secondMenu_[each]});
          }
          secondRunning_ = true;
        }
        return letter == 'Y' ? "" : "refused";
      }
      case SecondNewGame: {
        if (!secondRunning_ || secondMenu_[slot]) return "not offered";
        const int id = nextId_++;
        const char letter = second_->Do('n', slot, id);
        second_story_ = {slot, {id, 0, 0.5f}};
        if (letter == 'Y') Second(slot, id);
        return Answer(letter == 'Y');
      }
      case SecondSave: {
        if (!secondRunning_ || !second_story_) return "no story";
        ++second_story_->story.scene;
        const char letter = second_->Do('w');
        if (letter == 'Y') Second(second_story_->slot, second_story_->story.id);
        return Answer(letter == 'Y');
      }
      case SecondDelete: {
        if (!secondRunning_ || !secondMenu_[slot]) return "nothing shown";
        const char letter = second_->Do('d', slot);
        if (letter == 'Y') {
          secondMenu_[slot].reset();
          if (second_story_ && second_story_->slot == slot) second_story_.reset();
          secondExpect_ = {slot, std::nullopt};
        }
        return Answer(letter == 'Y');
      }
      case SecondQuit:
        second_->Do('q');
        secondRunning_ = false;
        second_story_.reset();
        return {};
      case SecondKill:
        second_.reset();
        second_.emplace(data_, parts_);
        Block();
        secondRunning_ = false;
        second_story_.reset();
        return {};
    }
    return {};
  }

  /// The temporary file that `process` writes `file` through: a folder there keeps it from writing the file, whoever
  /// runs the test.
  static fs::path WriterOf(const fs::path& file, pid_t process) {
    return fmt::format("{}.{}.tmp", file.string(), process);
  }

  /// No file of the data folder takes bytes, for either game; on a full disk only the savegames take none.
  void Block() {
    processes_.insert({getpid(), second_->Process()});
    if (!blocked_) return;
    for (const pid_t process : processes_) {
      fs::create_directories(WriterOf(ContainerIn(data_), process));
      if (blocked_ == Step::ReadOnly) fs::create_directories(WriterOf(data_ / Preferences::kFileName, process));
    }
  }

  /// A write of the first game's story that answered true.
  void Wrote() {
    menu_[current_->slot] = current_->story.id;
    firstKnows_.insert({current_->slot, current_->story.id});
  }

  void Second(int slot, int id) {
    secondMenu_[slot] = id;
    secondKnows_.insert({slot, id});
    secondExpect_ = {slot, second_story_->story};
  }

  void Check(Step step) {
    using enum Step;
    const Disk disk = ReadDisk(data_);
    if (const auto bytes = [&]() -> std::optional<std::string> {
          try {
            return ReadRegularFile(ContainerIn(data_), SaveLoadBase::kLargestFile);
          } catch (const std::exception&) {
            return std::nullopt;
          }
        }()) {
      copies_.push_back(*bytes);
    }
    for (int slot = 0; slot < kSlots; ++slot) {
      const SlotOnDisk &was = before_[slot], &is = disk[slot];
      if (is.kind == SlotOnDisk::Broken && was.kind != SlotOnDisk::Broken) {
        Fail(fmt::format("slot {} looks whole and cannot be loaded: {}", slot + 1, is.problem));
      }
      // A story that the game which changed its slot neither read nor wrote there.
      const auto& knows = who_ == Who::First ? firstKnows_ : secondKnows_;
      if (who_ != Who::Disk && was.kind == SlotOnDisk::Whole &&
          (is.kind != SlotOnDisk::Whole || is.story.id != was.story.id) && !knows.contains({slot, was.story.id})) {
        Fail(fmt::format("slot {}: {} is lost to the {} game, which neither read nor wrote it; it is {} now", slot + 1,
                         Describe(was), who_ == Who::First ? "first" : "second", Describe(is)));
      }
    }
    // A write that answered true is on the disk.
    if (who_ == Who::First && answered_ == true && current_ && step != Delete) {
      const SlotOnDisk& is = disk[current_->slot];
      // The settings of a story that is not on the disk go with it as it stood when it was last to be saved.
      const bool earlierScene = step == SettingsWrite && is.story.scene <= current_->story.scene;
      if (is.kind != SlotOnDisk::Whole || is.story.id != current_->story.id ||
          is.story.brightness != current_->story.brightness ||
          (is.story.scene != current_->story.scene && !earlierScene)) {
        Fail(fmt::format("the {} answered true, and slot {} holds {}, not story {} at scene {}",
                         kStepNames[static_cast<int>(step)], current_->slot + 1, Describe(is), current_->story.id,
                         current_->story.scene));
      }
    }
    if (who_ == Who::First && step == Delete && answered_ == true && disk[deleted_].kind != SlotOnDisk::Empty) {
      Fail(fmt::format("the delete of slot {} answered true, and it holds {}", deleted_ + 1, Describe(disk[deleted_])));
    }
    if (who_ == Who::Second && secondExpect_) {
      const auto [slot, story] = *std::exchange(secondExpect_, std::nullopt);
      const SlotOnDisk& is = disk[slot];
      if (story ? is.kind != SlotOnDisk::Whole || is.story.id != story->id : is.kind != SlotOnDisk::Empty) {
        Fail(fmt::format("the second game's write of slot {} answered true, and it holds {}", slot + 1, Describe(is)));
      }
    }
    if (who_ == Who::First && first_.Running()) CheckRefusals(step, disk);
    if (who_ == Who::First && first_.Running() && current_) CheckWhatTheGameSays(step, disk);
  }

  /// Every refusal has another game's story or a held folder behind it, told in words true to it.
  void CheckRefusals(Step step, const Disk& disk) {
    using Code = SavegameManagerException::ErrorCode;
    for (const SavegameManagerException& refusal : std::exchange(first_.refusals, {})) {
      const std::string what = kStepNames[static_cast<int>(step)];
      if (refusal.code != Code::HeldByAnotherGame && refusal.code != Code::AnotherGamesStory) continue;
      // Another game holds the folder now, and says so.
      if (refusal.code == Code::HeldByAnotherGame && secondRunning_) continue;
      // Else another game's story must be at stake: what the slot menu showed of the slot, or this game wrote there,
      // is no other game's.
      const int slot = refusal.slotIndex;
      const SlotOnDisk& there = disk.at(slot);
      if (there.kind == SlotOnDisk::Empty || (there.kind == SlotOnDisk::Whole && shown_[slot] == there.story.id)) {
        Fail(
            fmt::format("the {} of slot {} was refused, and it holds {}, as the slot menu shows it: no other game's "
                        "story is at stake",
                        what, slot + 1, Describe(there)));
      } else if (refusal.code != Code::AnotherGamesStory) {
        Fail(
            fmt::format("the {} was refused in the words that another game runs on the folder, and none runs; another "
                        "game stored a story in slot {} meanwhile",
                        what, slot + 1));
      }
    }
  }

  /// What the pause menu's label of the last save and its dialogs read: whether the story is stored, at which of its
  /// scenes Play goes on, and when it was saved. It is the disk as it is now: asking looks at it where it has changed.
  void CheckWhatTheGameSays(Step step, const Disk& disk) {
    using enum Step;
    using Place = DiskKnowledge::Place;
    const FirstGame::Told told = first_.WhatTheGameTells();
    const SlotOnDisk& is = disk[current_->slot];
    const bool holds = is.kind == SlotOnDisk::Whole && is.story.id == current_->story.id;
    if (told.place != Place::Nowhere && !holds) {
      Fail(fmt::format("the game says its story is saved, and slot {} holds {}", current_->slot + 1, Describe(is)));
      return;
    }
    if (told.place != Place::Nowhere && (!told.save || told.save->StorySceneToResume() != SceneAfter(is.story.scene) ||
                                         told.save->modified.game != is.metadata.modified.game)) {
      Fail(fmt::format(
          "the game says Play goes on at {}{}, and slot {} holds {}, which goes on at {}",
          told.save ? fmt::format("{}", told.save->StorySceneToResume()) : "an unknown scene",
          told.save && told.save->modified.game != is.metadata.modified.game ? " from a save of another time" : "",
          current_->slot + 1, Describe(is), SceneAfter(is.story.scene)));
    }
    if (told.place == Place::ThisScene && is.story.scene != current_->story.scene) {
      Fail(fmt::format("the game says its story is saved at this scene ({}), and slot {} holds {}",
                       current_->story.scene, current_->slot + 1, Describe(is)));
    }
    if (told.place == Place::EarlierScene && is.story.scene >= current_->story.scene) {
      Fail(fmt::format("the game says its story is saved at a scene before this one ({}), and slot {} holds {}",
                       current_->story.scene, current_->slot + 1, Describe(is)));
    }
    if (step == SceneSave && answered_ == false && told.place == Place::ThisScene) {
      Fail("a scene's save failed, and the game says the story is saved at this scene");
    }
  }

  fs::path data_;
  const std::vector<SavegameParts>& parts_;
  FirstGame first_;
  std::optional<SecondGame>& second_;
  std::mt19937 random_;
  std::string steps_, failure_;
  Disk before_;
  Who who_ = Who::First;
  std::optional<bool> answered_;
  struct Current {
    int slot;
    Story story;
  };
  std::optional<Current> current_, second_story_;
  std::array<std::optional<int>, kSlots> menu_, secondMenu_;
  /// The first game's slot menu as the step began.
  std::array<std::optional<int>, kSlots> shown_;
  std::set<std::pair<int, int>> firstKnows_, secondKnows_;
  std::optional<std::pair<int, std::optional<Story>>> secondExpect_;
  bool secondRunning_ = false;
  /// Whether the first game's lock went from under it while it ran.
  bool lockLost_ = false;
  int deleted_ = 0;
  std::optional<Step> blocked_;
  std::set<pid_t> processes_;
  std::vector<std::string> copies_;
  int nextId_ = 1;
  float brightness_ = 0.5f;
};

int SequencesToWalk() {
  const char* asked = std::getenv("SORVANE_SEQUENCES");
  return asked ? std::max(1, std::atoi(asked)) : 500;
}

TEST(SavegameSequencesTest, NoSequenceOfGamesAndDisksLosesAStoryOrTellsAnUntruth) {
  // Thousands of flushed writes: in memory, where the system has a folder there.
  const char* wasTemporary = std::getenv("TMPDIR");
  const std::string temporary = wasTemporary ? wasTemporary : "";
  if (fs::is_directory("/dev/shm")) setenv("TMPDIR", "/dev/shm", 1);
  struct PutBack {
    const char* was;
    std::string temporary;
    ~PutBack() { was ? setenv("TMPDIR", temporary.c_str(), 1) : unsetenv("TMPDIR"); }
  } putBack{wasTemporary, temporary};
  const std::vector<SavegameParts> parts = MakeSecondGamesParts();
  const char* seedText = std::getenv("SORVANE_SEQUENCE_SEED");
  const std::uint32_t firstSeed = seedText ? static_cast<std::uint32_t>(std::strtoul(seedText, nullptr, 10)) : 1;
  const int sequences = seedText ? 1 : SequencesToWalk();
  std::vector<std::string> failed;
  // One folder and one second game for all: each sequence begins with the folder empty and the second game stopped.
  const TemporaryFolder folder;
  const fs::path data = folder.path / "data";
  std::optional<SecondGame> second;
  for (int index = 0; index < sequences; ++index) {
    const std::uint32_t seed = firstSeed + static_cast<std::uint32_t>(index);
    std::error_code ignored;
    fs::remove_all(data, ignored);
    const std::string failure = Sequence(data, parts, second, seed).Run(16);
    if (failure.empty()) continue;
    if (failed.size() < 3) ADD_FAILURE() << "seed " << seed << ": " << failure;
    failed.push_back(fmt::format("seed {}: {}", seed, failure.substr(0, failure.find('\n'))));
  }
  EXPECT_TRUE(failed.empty()) << failed.size() << " of " << sequences << " sequences failed (SORVANE_SEQUENCE_SEED=N "
                              << "runs one of them alone):\n"
                              << fmt::format("{}", fmt::join(failed, "\n"));
}

}  // namespace
}  // namespace sorvane
