#include "scenes/SceneStage.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "driver/Definitions.h"
#include "driver/Text.h"
#include "engine/core/Files.h"
#include "pictures/PictureStage.h"
#include "scenes/Expander.h"

namespace content {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kSceneSuffix = ".scene.yaml";

/// Scalars stay texts: only the field that reads one knows what it is.
Json ValueJson(const Node& node) {
  if (node.IsNull()) return nullptr;
  if (node.IsScalar()) return node.text;
  Json json = node.IsList() ? Json::array() : Json::object();
  for (const Node& item : node.items) (node.IsList() ? json.emplace_back() : json[item.key]) = ValueJson(item);
  return json;
}

Json ComponentJson(const Node& component) {
  Json json{{"type", component.key.substr(0, component.key.find(' '))}, {"source", component.where.Text()}};
  // A component of a template that a use gives values to goes by the first of them. A mistake in another field, or in
  // one written on a line of its own, is reported on that line, as in a row whose items give some of them.
  const auto isOwnLine = [&](const Location& where) {
    return where.file == component.where.file && where.line > 0 && where.line != component.where.line;
  };
  for (const Node& field : component.items) {
    (field.key == "enabled" ? json : json["fields"])[field.key] = ValueJson(field);
    if (isOwnLine(field.where)) json["sources"][field.key] = field.where.Text();
    // A record of a list on a line of its own, as "tabs/2", so that a mistake in it is told there.
    if (!field.IsList()) continue;
    for (std::size_t i = 0; i < field.items.size(); ++i) {
      const Node& item = field.items[i];
      if (item.IsMap() && isOwnLine(item.where) && item.where.line != field.where.line) {
        json["sources"][fmt::format("{}/{}", field.key, i)] = item.where.Text();
      }
    }
  }
  return json;
}

Json ObjectJson(const Node& object) {
  Json json{{"source", object.where.Text()}};
  for (const Node& member : object.items) {
    if (IsComponent(member)) {
      json["components"].push_back(ComponentJson(member));
    } else if (member.key == "children") {
      for (const Node& child : member.items) json["children"].push_back(ObjectJson(child));
    } else {
      json[member.key] = ValueJson(member);
    }
  }
  return json;
}

std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

/// "amber.0" to "amber.5" for the line "ramp amber ..." of the palette.
Scope PaletteColors(const Build& build) {
  Scope colors;
  const Source* palette = build.Find("pictures/palette.pic");
  if (!palette) return colors;
  for (const std::string_view line : Split(palette->text, '\n')) {
    const auto words = Words(line.substr(0, line.find('#')));
    if (words.empty() || words[0] != "ramp") continue;
    for (std::size_t i = 2; i < words.size(); ++i) {
      colors.Bind(fmt::format("{}.{}", words[1], i - 2), TextNode(fmt::format("#{}", words[i])));
    }
  }
  return colors;
}

/// The fields of a data asset, merged over those of the asset that it is `like`.
Node DataFields(const Node& asset, const Library::Definitions& assets, std::size_t depth = 0) {
  asset.AsMap();
  const Node* like = asset.Find("like");
  if (!like) return asset;
  const auto base = assets.find(like->AsText());
  if (base == assets.end()) throw Mistake(like->where, fmt::format("there is no data asset '{}'", like->text));
  if (depth > assets.size()) throw Mistake(like->where, "this is like itself; break the circle");
  Node fields = DataFields(base->second, assets, depth + 1);
  Merge(fields, asset);
  std::erase_if(fields.items, [](const Node& field) { return field.key == "like"; });
  return fields;
}

}  // namespace

void CompileScenes(Build& build) {
  const auto library = std::make_shared<Library>();
  library->colors = PaletteColors(build);
  library->templates = ByKey(ReadDefinitions(build, "templates"));
  library->failures.failed = build.output.failed;
  library->failures.failedSources = build.output.failedSources;
  library->templates.merge(ByKey(TakePictureTemplates(build)));

  Definitions<Node> scenes;
  std::vector<Document> documents = ReadDocuments(build, "scenes");
  library->failures.failedSources = build.output.failedSources;
  for (auto& [source, document] : documents) {
    if (source->name.ends_with(kSceneSuffix)) {
      document.key = source->Stem();
      scenes.Add(std::move(document), source->layer, build.output);
    } else {
      document.key = std::filesystem::path(source->name).lexically_relative("scenes").replace_extension();
      library->includes[document.key] = document;
    }
  }

  for (Node& scene : scenes.entries) {
    build.Job([library, scene = std::move(scene)](Output& out) {
      Json objects = Json::array();
      for (const Node& object : Expander(*library, out).ExpandList(scene, library->colors)) {
        objects.push_back(ObjectJson(object));
      }
      const std::string file = fmt::format("scenes/{}.json", scene.key);
      out.Add(file, Dump({{"objects", std::move(objects)}}));
      // What it lacks would be reported as missing by every reference to it.
      if (out.leftOff || !out.problems.empty()) out.Fail(Made::File, file);
    });
  }
  for (const auto& entry : library->templates) {
    build.Job([library, definition = &entry.second](Output& out) {
      const auto object = Expander(*library, out).ExpandTemplate(*definition);
      if (object) out.Add(fmt::format("templates/{}.json", definition->key), Dump(ObjectJson(*object)));
    });
  }

  const auto assets = ByKey(ReadDefinitions(build, "data"));
  for (const auto& [name, asset] : assets) {
    build.output.Try([&] {
      const Json fields = ValueJson(library->colors.Apply(DataFields(asset, assets)));
      build.output.Add(fmt::format("data/{}.json", name), Dump({{"source", asset.where.Text()}, {"fields", fields}}));
    });
  }
}

void CopyFiles(Build& build) {
  for (const Source* file : build.Sources("files"))
    build.output.Add(file->name.substr(file->name.find('/') + 1), file->text);
  for (const Source* drawn : build.Sources("fonts")) build.output.Add(drawn->name, drawn->text);
  const Source* list = build.Find("fonts.yaml");
  if (!list) return;
  const Node fonts = ParseYaml(*list);
  for (const Node& font : fonts.AsMap()) {
    if (std::filesystem::exists(font.AsText())) {
      build.output.Add(fmt::format("fonts/{}.ttf", font.key), engine::ReadWholeFile(font.text));
    } else {
      build.output.Error(font.where, fmt::format("cannot read {}; install the packages of packages.txt", font.text));
    }
  }
}

}  // namespace content
