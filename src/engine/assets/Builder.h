// Turns the JSON of the bundle into objects and records. The game and the content check share it, so whatever the
// check accepts, the game can load.
//
//   object:    {"name", "source", "at", "scale", "rotation", "active", "tag", "layer", "components", "children"}
//   component: {"type", "source", "enabled", "fields", "sources"}
//   scene:     {"objects": [object]}      template: object      data: {"source", "fields"}
//
// Everything but a component's type is optional. A scalar may be written as a string; "source" is "file:line", and a
// component's "sources" gives that of a field that was written on a line of its own.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>

#include "engine/core/Object.h"

namespace engine {

class Builder {
 public:
  using Json = nlohmann::json;
  using ProblemSink = std::function<void(std::string_view source, std::string_view problem)>;

  /// Logs mistakes as errors and builds what it can.
  Builder();
  /// Reports mistakes to the sink, and looks for more: assets that do not exist, mistakes inside data assets.
  explicit Builder(ProblemSink sink);

  /// Makes the tree with its fields set, and runs no callback: Link and then Object::Wake do the rest.
  Object& Build(const Json& object, Object* parent);
  /// Resolves the references among all that was built.
  void Link();

  void ReadData(const Json& data, const TypeInfo& type, void* instance);

  /// Asked for the mend of a name that names nothing: an asset that does not exist, or no choice of its field. No mend
  /// means that the name is missing for a reason told elsewhere, and it is not reported. Unset, the mend is general.
  std::function<std::optional<std::string>(const ValueType& type, std::string_view name)> mendName;

  /// Asked what to add to the mistake of a reference that finds nothing of its type: where it looked, and what it
  /// could have named. Unset, nothing is added.
  std::function<std::string(const ValueType& type, std::string_view path)> mendLink;

  /// Told of every component built, with where it was written, the fields that were written for it, and where those
  /// of them were that were written elsewhere (a map of field name to "file:line").
  std::function<void(Component& component, std::string_view source, const Json& fields, const Json& fieldSources)>
      onComponent;

 private:
  /// A reference to resolve, once its target may exist.
  struct PendingLink {
    const ValueType* type;
    void* value;
    Object* from;
    std::string path, source, field;
  };

  void BuildComponent(const Json& component, Object& object);
  void ReadRecord(const Json& json, const TypeInfo& type, void* instance);
  void Read(const Json& json, const ValueType& type, void* value);
  void ReadElements(const Json& json, const ValueType& type, void* value);
  void ReadMap(const Json& json, const ValueType& type, void* value);
  void ReadText(const std::string& text, const ValueType& type, void* value);
  template <class T>
  T Property(const Json& json, const char* key, T fallback);
  void CheckAsset(const std::string& name, const ValueType& type, void* value);
  static bool Resolve(const PendingLink& link);
  void Report(std::string_view problem) const;

  ProblemSink sink_;
  bool checking_ = false;
  std::vector<PendingLink> links_;
  std::set<std::pair<const ValueType*, std::string>> checkedData_;

  // Where the reading stands, for links and messages.
  Object* object_ = nullptr;
  std::string source_, field_;
  /// The fields of the component being read, and where those of them were written that were written elsewhere.
  const Json* componentFields_ = nullptr;
  const Json* fieldSources_ = nullptr;
};

}  // namespace engine
