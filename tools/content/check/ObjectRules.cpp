// Builds every scene and template as the game would, and looks at what their fields name.

#include <nlohmann/json.hpp>

#include "audio/AudioLibraries.h"
#include "check/Inspection.h"
#include "dialogs/Dialog.h"
#include "driver/Text.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/assets/Builder.h"
#include "localization/IdUtil.h"
#include "persistence/GameState.h"
#include "scenes/LevelSectionManager.h"
#include "scenes/SceneConditions.h"
#include "world/Door.h"

namespace content {
namespace {

using engine::ValueType;
using sorvane::StorySceneId;

/// The names of the assets in the bundle, each going by its file: "templates/Lamp.json" is the template "Lamp", and
/// every sprite of "sprites/home.json" is "home/NAME". Made only if a mistake asks for them.
class AssetNames {
 public:
  AssetNames(const Files& files, const Output& output) : files_(files), output_(output) {}

  /// The mend of a name that names nothing of its type. A real one that is a slip away is offered only if it is of
  /// that type, and a name whose source failed is not reported, as that source's mistake says why it is missing.
  std::optional<std::string> Mend(const ValueType& type, std::string_view name) {
    if (HasFailed(type, name)) return std::nullopt;
    if (type.choices) {
      const std::vector<std::string_view> choices = type.choices();
      const auto near = NearName(name, {choices.begin(), choices.end()});
      return near ? fmt::format("did you mean '{}'?", *near) : "";
    }
    std::vector<std::string> ofType;
    std::ranges::copy_if(All(), std::back_inserter(ofType), [&](const std::string& each) { return type.exists(each); });
    const auto near = NearName(name, ofType);
    return near ? fmt::format("did you mean '{}'?", *near) : "make it or name another";
  }

 private:
  /// A sprite is missing for a picture that failed, a sound for a score; what else a field names is a file.
  bool HasFailed(const ValueType& type, std::string_view name) const {
    if (&type == &engine::ValueTypeOf<engine::Asset<engine::Sprite>>()) return output_.HasFailed(Made::Sprite, name);
    if (type.name == "AudioClip" || type.name == "AudioAsset") return output_.HasFailed(Made::Sound, name);
    return output_.HasFailed(Made::File, name) || output_.HasFailed(Made::Sprite, name) ||
           output_.HasFailed(Made::Sound, name);
  }

  const std::vector<std::string>& All() {
    if (names_) return *names_;
    names_.emplace();
    for (const auto& [file, bytes] : files_) {
      const auto slash = file.find('/');
      if (slash == std::string::npos) continue;
      const std::string name = std::filesystem::path(file.substr(slash + 1)).replace_extension();
      names_->push_back(name);
      if (!Matches("sprites/*.json", file)) continue;
      const auto sheet = nlohmann::json::parse(bytes, nullptr, false);
      if (!sheet.is_object() || !sheet.contains("frames")) continue;
      for (const auto& [frame, rect] : sheet["frames"].items()) names_->push_back(fmt::format("{}/{}", name, frame));
    }
    return *names_;
  }

  const Files& files_;
  const Output& output_;
  std::optional<std::vector<std::string>> names_;
};

/// Checks one scene or template. The log is where the engine says what is wrong with an asset, so it listens there.
class TreeCheck : public engine::Tracked {
 public:
  /// A template has no scene. What it refers to is looked for in the scenes that use it.
  /// A scene that was made only in part lacks what its other objects may refer to: only what each object names by
  /// itself is checked, not its references, callbacks and doors.
  TreeCheck(Inspection& inspection, AssetNames& assets, std::string scene, bool isPartial = false)
      : inspection_(inspection), assets_(assets), scene_(std::move(scene)), isPartial_(isPartial) {
    engine::Log::OnEveryLine.Subscribe(this, [this](engine::LogLevel level, std::string_view text) {
      if (level != engine::LogLevel::Info) Report(text);
    });
  }

  void Run(const nlohmann::json& roots) {
    engine::Builder builder([&](std::string_view source, std::string_view problem) {
      inspection_.output.Error(Location::Parse(source), std::string(problem));
    });
    builder.mendName = [&](const ValueType& type, std::string_view name) { return assets_.Mend(type, name); };
    std::vector<std::pair<engine::Component*, Location>> components;
    std::map<const engine::Component*, std::map<std::string, Location, std::less<>>> fieldPlaces;
    std::map<const engine::Component*, std::set<std::string, std::less<>>> written;
    builder.onComponent = [&](engine::Component& component, std::string_view source, const nlohmann::json& fields,
                              const nlohmann::json& sources) {
      components.emplace_back(&component, Location::Parse(source));
      if (fields.is_object()) {
        for (const auto& [field, value] : fields.items()) written[&component].insert(field);
      }
      for (const auto& [field, where] : sources.items()) {
        if (where.is_string()) fieldPlaces[&component][field] = Location::Parse(where.get<std::string>());
      }
    };
    builder.mendLink = [&](const ValueType& type, std::string_view path) {
      // Those that have a component of the type, which is what the reference is named for.
      std::set<std::string> named;
      for (const auto& [component, where] : components) {
        if (component->GetType().name == type.name && !component->object.Name().empty()) {
          named.insert(std::string(component->object.Name()));
        }
      }
      const auto near = NearName(path, {named.begin(), named.end()});
      if (near) return fmt::format(" in the scene '{}'; did you mean '{}'?", scene_, *near);
      if (named.empty() || named.size() > 12) return fmt::format(" in the scene '{}'", scene_);
      return fmt::format(" in the scene '{}'; those with a {} there are '{}'", scene_, type.name,
                         fmt::join(named, "', '"));
    };
    for (const auto& root : roots) builder.Build(root, nullptr);
    if (!scene_.empty() && !isPartial_) {
      builder.Link();
      CheckDoors(components);
      CheckDoorsMeet(components);
    }
    for (auto& [component, where] : components) {
      component_ = component;
      where_ = std::move(where);
      fieldPlaces_ = std::move(fieldPlaces[component]);
      written_ = std::move(written[component]);
      if (auto* library = dynamic_cast<sorvane::AudioLibrary*>(component)) library->NameUnsetSounds();
      VisitRecord(component->GetType(), component->Instance());
      if (auto* animator = dynamic_cast<engine::Animator*>(component)) CheckAnimator(*animator);
    }
    engine::World::Current().DestroyScene(engine::World::Current().activeScene);
  }

 private:
  void VisitRecord(const engine::TypeInfo& type, void* instance) {
    for (const engine::FieldInfo& field : type.fields) {
      if (depth_ == 0) isWritten_ = written_.contains(field.name);
      ++depth_;
      path_.emplace_back(field.name);
      Visit(field.name, *field.type, field.locate(instance));
      path_.pop_back();
      --depth_;
    }

    const auto text = [&](std::string_view name) {
      const engine::FieldInfo* field = type.FindField(name);
      return field && field->In<std::string>(instance) ? *field->In<std::string>(instance) : "";
    };
    const std::string location = text("locationId"), clue = text("clueId");
    if (clue.empty() || inspection_.script.strings.Find(sorvane::IdUtil::ClueLocationClueText(location, clue))) return;
    // Those of a file of the cell that could not be read are missing for the mistake reported there.
    if (!inspection_.output.MayHaveDefined("cell/", clue)) CheckClue(location, clue);
  }

  /// A clue's text is "clues.location:LOCATION.clue:CLUE.text".
  void CheckClue(const std::string& location, const std::string& clue) {
    constexpr std::string_view kLocation = "clues.location:", kClue = ".clue:", kText = ".text";
    std::map<std::string, std::vector<std::string>> cluesAt;
    for (const LocalizedText& string : inspection_.script.strings.entries) {
      const std::string_view id = string.key;
      const auto middle = id.find(kClue);
      if (!id.starts_with(kLocation) || middle == std::string_view::npos || !id.ends_with(kText)) continue;
      cluesAt[std::string(id.substr(kLocation.size(), middle - kLocation.size()))].emplace_back(
          id.substr(middle + kClue.size(), id.size() - middle - kClue.size() - kText.size()));
    }
    const auto found = cluesAt.find(location);
    // A location that a file of the cell with a mistake names may be there, but not the clue that it does not name.
    if (found == cluesAt.end() && inspection_.output.MayHaveDefined("cell/", location)) {
      return ReportAt("clueId", fmt::format("there is no clue '{}' at '{}'; add it to cell/", clue, location));
    }
    if (found == cluesAt.end()) {
      std::vector<std::string> locations;
      for (const auto& entry : cluesAt) locations.push_back(entry.first);
      const auto near = NearName(location, locations);
      return ReportAt("locationId",
                      near ? fmt::format("there is no location '{}'; did you mean '{}'?", location, *near)
                           : fmt::format("there is no location '{}'; give it its clues in cell/", location));
    }
    const auto near = NearName(clue, found->second);
    ReportAt("clueId", near ? fmt::format("there is no clue '{}' at '{}'; did you mean '{}'?", clue, location, *near)
                            : fmt::format("there is no clue '{}' at '{}'; add it to cell/", clue, location));
  }

  void Visit(std::string_view field, const ValueType& type, void* value) {
    if (type.kind == ValueType::Kind::Record) {
      VisitRecord(type.record(), value);
    } else if (type.element && type.kind != ValueType::Kind::Tuple) {
      for (std::size_t i = 0; i < type.size(value); ++i) {
        path_.push_back(std::to_string(i));
        Visit(field, type.element(), type.at(value, i));
        path_.pop_back();
      }
    } else if (&type == &engine::ValueTypeOf<engine::Callback>()) {
      CheckCallback(*static_cast<engine::Callback*>(value));
    } else if (&type == &engine::ValueTypeOf<std::string>()) {
      CheckText(field, *static_cast<std::string*>(value));
    } else if (&type == &engine::ValueTypeOf<sorvane::Dialog>()) {
      CheckDialog(*static_cast<sorvane::Dialog*>(value));
    } else if (type.kind == ValueType::Kind::Asset) {
      CheckNamedByCode(field, type, value);
    }
  }

  /// An asset that the code names, as a library names a sound by its field, is asked for though no content wrote it.
  /// What content wrote the builder has checked.
  void CheckNamedByCode(std::string_view field, const ValueType& type, const void* value) {
    if (isWritten_) return;
    const std::string name = type.print(value);
    if (name.empty() || type.exists(name)) return;
    const std::optional<std::string> mend = assets_.Mend(type, name);
    if (!mend) return;
    Report(fmt::format(
        "{}.{}: there is no {} '{}', which the code asks for by this name; make it, or give the field "
        "another here{}",
        component_->GetType().name, field, type.name, name, mend->starts_with("did you") ? " (" + *mend + ")" : ""));
  }

  /// A dialogue is played with the director of the story scene: one written for other scenes names what that one
  /// does not know, and it is checked against theirs only.
  void CheckDialog(sorvane::Dialog id) {
    if (scene_.empty()) return;
    const Dialogue* dialogue = nullptr;
    for (const Dialogue& each : inspection_.script.dialogues.entries) {
      if (each.id == id) dialogue = &each;
    }
    if (!dialogue || inspection_.script.fixtures.contains(dialogue->where.file)) return;
    std::vector<StorySceneId> strangers;
    for (const StorySceneId here : StoryScenesHere()) {
      if (!std::ranges::count(dialogue->scenes, here)) strangers.push_back(here);
    }
    if (strangers.empty()) return;
    Report(
        fmt::format("'{}' is a dialogue of {} ({}), and this plays in {} too; name one written for {}, or add "
                    "also={} to its header",
                    dialogue->key, fmt::join(dialogue->scenes, ", "), dialogue->where.Text(),
                    fmt::join(strangers, ", "), strangers.size() == 1 ? "it" : "them", fmt::join(strangers, ",")));
  }

  void CheckCallback(const engine::Callback& callback) {
    if (scene_.empty() || isPartial_ || !callback || callback.Target()) return;
    // Those that outlive scenes are found when the game runs.
    const std::string_view call = callback.Text();
    const std::string type(call.substr(0, call.find('.')));
    const auto persistent = engine::Content::Current().Read("templates/Persistent Root.json");
    if (persistent && persistent->find(fmt::format(R"("type":"{}")", type)) != std::string::npos) return;
    Report(fmt::format("nothing in the scene '{}' answers '{}'; add that component", scene_, call));
  }

  /// A field's name says what its text names.
  void CheckText(std::string_view field, const std::string& text) {
    if (text.empty()) return;
    if (field.starts_with("strRef")) {
      inspection_.RequireString(text, PlaceOf(field));
    } else if (engine::ToLower(field).ends_with("eventid")) {
      inspection_.Fires(text, StoryScenesHere(), PlaceOf(field));
    } else if (field == "gameStateVariables" && !sorvane::GameState::HasBool(text)) {
      ReportAt(field, fmt::format("GameState has no flag '{}'; name one that it has", text));
    }
  }

  /// Those played in this scene that no condition above the component rules out.
  std::vector<StorySceneId> StoryScenesHere() const { return StoryScenesOf(component_->object); }
  std::vector<StorySceneId> StoryScenesOf(engine::Object& of) const {
    std::vector<StorySceneId> scenes;
    for (const auto& [id, director] : inspection_.directors) {
      if (director.engineScene == scene_) scenes.push_back(id);
    }
    for (engine::Ref<engine::Object> object = of; object; object = object->Parent()) {
      if (const auto condition = object->Get<sorvane::StorySceneCondition>()) {
        std::erase_if(scenes, [&](StorySceneId id) { return !std::ranges::count(condition->activeInStoryScenes, id); });
      }
    }
    return scenes;
  }

  /// Going through a door shows the section of the door that it leads to, and only that: the target must stand in a
  /// section of the level, or the camera is bound by none and shows whatever lies beside the room.
  void CheckDoors(const std::vector<std::pair<engine::Component*, Location>>& components) {
    const sorvane::SectionData* level = nullptr;
    std::map<const engine::Component*, Location> places;
    for (const auto& [component, where] : components) {
      if (const auto* sections = dynamic_cast<const sorvane::SectionData*>(component)) level = sections;
      places.emplace(component, where);
    }
    if (!level) return;
    std::vector<int> sections;
    for (int i = 0; i < sorvane::kSectionCount; ++i) {
      if (level->LeftBorder(i) < level->RightBorder(i)) sections.push_back(i);
    }
    std::set<const sorvane::Door*> checked;
    for (const auto& [component, where] : components) {
      const auto* door = dynamic_cast<const sorvane::Door*>(component);
      if (!door || !door->targetDoor || !checked.insert(door->targetDoor.Get()).second) continue;
      const sorvane::Door& target = *door->targetDoor;
      const int section = target.iThisDoorsSection;
      const float x = target.Position().x;
      std::vector<int> around;
      std::ranges::copy_if(sections, std::back_inserter(around),
                           [&](int i) { return level->LeftBorder(i) < x && x < level->RightBorder(i); });
      if (std::ranges::count(around, section)) continue;
      const std::string problem =
          std::ranges::count(sections, section)
              ? fmt::format("the door '{}' is in section {}, from {} to {}, but stands at x {}", target.object.Name(),
                            section, level->LeftBorder(section), level->RightBorder(section), x)
              : fmt::format("the door '{}' is in section {}, and the level's sections are {}", target.object.Name(),
                            section, fmt::join(sections, ", "));
      const std::string mend =
          around.empty() ? "move it into one, or widen that one's borders in the Level's sections"
                         : fmt::format("give it the section that it stands in: {}", fmt::join(around, " or "));
      const auto place = places.find(&target);
      inspection_.output.Error(place == places.end() ? where : place->second, fmt::format("{}; {}", problem, mend));
    }
  }

  /// A door must find the one that it leads to in every story scene in which it is there itself. A door written in
  /// the file of one scene's people is there in that scene only: doors belong with the place's geography.
  void CheckDoorsMeet(const std::vector<std::pair<engine::Component*, Location>>& components) {
    std::map<const engine::Component*, Location> places;
    for (const auto& [component, where] : components) places.emplace(component, where);
    for (const auto& [component, where] : components) {
      const auto* door = dynamic_cast<const sorvane::Door*>(component);
      if (!door || !door->targetDoor) continue;
      const sorvane::Door& target = *door->targetDoor;
      std::vector<StorySceneId> missing;
      const std::vector<StorySceneId> targetScenes = StoryScenesOf(target.object);
      for (const StorySceneId scene : StoryScenesOf(door->object)) {
        if (!std::ranges::count(targetScenes, scene)) missing.push_back(scene);
      }
      if (missing.empty()) continue;
      const auto place = places.find(&target);
      const std::string file = place == places.end() ? scene_ : place->second.file;
      inspection_.output.Error(
          where, fmt::format("the door '{}' leads to '{}', which is not there in {} ({} has it under a condition of "
                             "story scenes); write both doors in the place's geography.yaml, where every scene has "
                             "them, and only the people of a scene in its story-*.yaml",
                             door->object.Name(), target.object.Name(), fmt::join(missing, ", "), file));
    }
  }

  /// Makes every clip as the animator would on entering its state.
  void CheckAnimator(engine::Animator& animator) {
    if (!animator.graph.Get()) return;
    const engine::StateMachine& machine = animator.graph->Machine();
    const auto& sheet = animator.sheet ? animator.sheet : machine.sheet;
    // A template may leave the sheet to those who use it.
    if (scene_.empty() && !sheet) return;
    for (const auto& state : machine.states) {
      const engine::Clip clip(animator.object, state, sheet, machine.fps);
      if (state.behaviour.empty() || engine::StateBehaviour::Create(state.behaviour)) continue;
      Report(fmt::format("there is no state behaviour '{}'; check its spelling and its Types.cpp", state.behaviour));
    }
  }

  void Report(std::string_view message) { inspection_.output.Error(where_, std::string(message)); }
  /// The line where the component's field was written, if that is one of its own, or else that of the record of a
  /// list that holds it ("tabs/2").
  const Location& PlaceOf(std::string_view field) const {
    std::vector<std::string> parts = path_;
    if (parts.empty() || parts.back() != field) parts.emplace_back(field);
    for (std::size_t count = parts.size(); count > 0; --count) {
      const auto found = fieldPlaces_.find(fmt::format("{}", fmt::join(parts.begin(), parts.begin() + count, "/")));
      if (found != fieldPlaces_.end()) return found->second;
    }
    return where_;
  }
  void ReportAt(std::string_view field, std::string_view message) {
    inspection_.output.Error(PlaceOf(field), std::string(message));
  }

  Inspection& inspection_;
  AssetNames& assets_;
  const std::string scene_;
  const bool isPartial_;
  engine::Component* component_ = nullptr;
  Location where_;
  std::map<std::string, Location, std::less<>> fieldPlaces_;
  /// The fields that content wrote for the component.
  std::set<std::string, std::less<>> written_;
  /// Whether content wrote the component's field that is being visited, at any depth of it.
  bool isWritten_ = false;
  int depth_ = 0;
  /// The fields and places in lists that lead from the component to what is being visited.
  std::vector<std::string> path_;
};

}  // namespace

void CheckObjects(Inspection& inspection, const Files& files) {
  AssetNames assets(files, inspection.output);
  for (const auto& [name, bytes] : files) {
    // A scene that was made only in part lacks what the rest of it refers to, for the mistake that is reported.
    const bool isPartial = inspection.output.HasFailed(Made::File, name);
    if (Matches("scenes/*.json", name)) {
      TreeCheck(inspection, assets, std::filesystem::path(name).stem(), isPartial)
          .Run(nlohmann::json::parse(bytes)["objects"]);
    } else if (Matches("templates/*.json", name)) {
      TreeCheck(inspection, assets, {}).Run(nlohmann::json::array({nlohmann::json::parse(bytes)}));
    }
  }
}

}  // namespace content
