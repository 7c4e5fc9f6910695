// Builds every scene and template as the game would, and looks at what their fields name.

#include <nlohmann/json.hpp>

#include <regex>

#include "check/Inspection.h"
#include "driver/Text.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Clip.h"
#include "engine/assets/Builder.h"
#include "localization/IdUtil.h"
#include "persistence/GameState.h"
#include "scenes/SceneConditions.h"

namespace content {
namespace {

using engine::ValueType;
using sorvane::StorySceneId;

/// The names of the assets in the bundle, each going by its file: "templates/Lamp.json" is the template "Lamp", and
/// every sprite of "sprites/home.json" is "home/NAME". Made only if a mistake asks for them.
class AssetNames {
 public:
  explicit AssetNames(const Files& files) : files_(files) {}

  /// The builder says "there is no Sprite 'x'; make it or name another". Where a real one is a slip away, it names it.
  std::string Mend(std::string problem) {
    static const std::regex kMissing("(there is no \\w+ '([^']+)'); make it or name another");
    std::smatch match;
    if (!std::regex_search(problem, match, kMissing)) return problem;
    const auto near = NearName(match[2].str(), All());
    if (!near) return problem;
    return problem.replace(match.position(0), match.length(0),
                           fmt::format("{}; did you mean '{}'?", match[1].str(), *near));
  }

 private:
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
  std::optional<std::vector<std::string>> names_;
};

/// Checks one scene or template. The log is where the engine says what is wrong with an asset, so it listens there.
class TreeCheck : public engine::Tracked {
 public:
  /// A template has no scene. What it refers to is looked for in the scenes that use it.
  TreeCheck(Inspection& inspection, AssetNames& assets, std::string scene)
      : inspection_(inspection), assets_(assets), scene_(std::move(scene)) {
    engine::Log::OnEveryLine.Subscribe(this, [this](engine::LogLevel level, std::string_view text) {
      if (level != engine::LogLevel::Info) Report(text);
    });
  }

  void Run(const nlohmann::json& roots) {
    std::string context;
    engine::Builder builder([&](std::string_view source, std::string_view problem) {
      inspection_.output.Error(Location::Parse(source), assets_.Mend(std::string(problem)) + context);
    });
    std::vector<std::pair<engine::Component*, Location>> components;
    builder.onComponent = [&](engine::Component& component, std::string_view source) {
      components.emplace_back(&component, Location::Parse(source));
    };
    for (const auto& root : roots) builder.Build(root, nullptr);
    context = fmt::format(" in the scene '{}'", scene_);
    if (!scene_.empty()) builder.Link();

    for (auto& [component, where] : components) {
      component_ = component;
      where_ = std::move(where);
      VisitRecord(component->GetType(), component->Instance());
      if (auto* animator = dynamic_cast<engine::Animator*>(component)) CheckAnimator(*animator);
    }
    engine::World::Current().DestroyScene(engine::World::Current().activeScene);
  }

 private:
  void VisitRecord(const engine::TypeInfo& type, void* instance) {
    for (const engine::FieldInfo& field : type.fields) Visit(field.name, *field.type, field.locate(instance));

    const auto text = [&](std::string_view name) {
      const engine::FieldInfo* field = type.FindField(name);
      return field && field->In<std::string>(instance) ? *field->In<std::string>(instance) : "";
    };
    const std::string location = text("locationId"), clue = text("clueId");
    if (!clue.empty() && !inspection_.script.strings.Find(sorvane::IdUtil::ClueLocationClueText(location, clue))) {
      Report(fmt::format("there is no clue '{}' at '{}'; add it to cell/", clue, location));
    }
  }

  void Visit(std::string_view field, const ValueType& type, void* value) {
    if (type.kind == ValueType::Kind::Record) {
      VisitRecord(type.record(), value);
    } else if (type.element && type.kind != ValueType::Kind::Tuple) {
      for (std::size_t i = 0; i < type.size(value); ++i) Visit(field, type.element(), type.at(value, i));
    } else if (&type == &engine::ValueTypeOf<engine::Callback>()) {
      CheckCallback(*static_cast<engine::Callback*>(value));
    } else if (&type == &engine::ValueTypeOf<std::string>()) {
      CheckText(field, *static_cast<std::string*>(value));
    }
  }

  void CheckCallback(const engine::Callback& callback) {
    if (scene_.empty() || !callback || callback.Target()) return;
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
      inspection_.RequireString(text, where_);
    } else if (engine::ToLower(field).ends_with("eventid")) {
      inspection_.Fires(text, StoryScenesHere(), where_);
    } else if (field == "gameStateVariables" && !sorvane::GameState::HasBool(text)) {
      Report(fmt::format("GameState has no flag '{}'; name one that it has", text));
    }
  }

  /// Those played in this scene that no condition above the component rules out.
  std::vector<StorySceneId> StoryScenesHere() const {
    std::vector<StorySceneId> scenes;
    for (const auto& [id, director] : inspection_.directors) {
      if (director.engineScene == scene_) scenes.push_back(id);
    }
    for (engine::Ref<engine::Object> object = component_->object; object; object = object->Parent()) {
      if (const auto condition = object->Get<sorvane::StorySceneCondition>()) {
        std::erase_if(scenes, [&](StorySceneId id) { return !std::ranges::count(condition->activeInStoryScenes, id); });
      }
    }
    return scenes;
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

  Inspection& inspection_;
  AssetNames& assets_;
  const std::string scene_;
  engine::Component* component_ = nullptr;
  Location where_;
};

}  // namespace

void CheckObjects(Inspection& inspection, const Files& files) {
  AssetNames assets(files);
  for (const auto& [name, bytes] : files) {
    if (Matches("scenes/*.json", name)) {
      TreeCheck(inspection, assets, std::filesystem::path(name).stem()).Run(nlohmann::json::parse(bytes)["objects"]);
    } else if (Matches("templates/*.json", name)) {
      TreeCheck(inspection, assets, {}).Run(nlohmann::json::array({nlohmann::json::parse(bytes)}));
    }
  }
}

}  // namespace content
