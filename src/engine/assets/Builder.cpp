/*
 * Walks the bundle's JSON and writes what it says into live objects, led by type descriptions
 * rather than by code for each component. Build makes an object, its components and then its
 * children; every field value goes through Read, which chooses by kind between ReadRecord,
 * ReadElements, ReadMap and ReadText. field_ and object_ are set around a value and cleared or
 * restored after it, whereas source_ carries over to objects and components that name none.
 * References are only noted in links_ on the way, and Link resolves them once their targets can
 * exist.
 */
#include "engine/assets/Builder.h"

#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

using Kind = ValueType::Kind;

/// The member of that key, or an empty value that loops pass over.
const nlohmann::json& Member(const nlohmann::json& json, const char* key) {
  // Static because a reference to it is returned. Anything but an object has no members to find,
  // so it ends up here too.
  static const nlohmann::json kAbsent;
  const auto found = json.find(key);
  return found == json.end() ? kAbsent : *found;
}

std::string FieldNames(const TypeInfo& type) {
  std::vector<std::string_view> names;
  for (const FieldInfo& field : type.fields) names.push_back(field.name);
  return names.empty() ? "it has none" : fmt::format("it has {}", fmt::join(names, ", "));
}

std::string Expectation(const ValueType& type) {
  // Fifty choices are still listed in full; with fifty-one the message gives the type's name
  // alone.
  constexpr std::size_t kMostChoicesListed = 50;
  if (type.choices && type.choices().size() <= kMostChoicesListed) {
    return fmt::format("one of {}", fmt::join(type.choices(), ", "));
  }
  return fmt::format("a {}", type.name);
}

}  // namespace

Builder::Builder()
    : sink_([](std::string_view source, std::string_view problem) { Log::Error("{}: {}", source, problem); }) {}

// Only this constructor turns checking_ on; without it ReadText never calls CheckAsset.
Builder::Builder(ProblemSink sink) : sink_(std::move(sink)), checking_(true) {}

void Builder::Report(std::string_view problem) const {
  sink_(source_, field_.empty() ? std::string(problem) : fmt::format("{}: {}", field_, problem));
}

// The fallback doubles as the target: Read writes into this local copy. A reference cannot be read
// this way, for links_ would keep the address of a variable that is gone.
template <class T>
T Builder::Property(const Json& json, const char* key, T fallback) {
  const Json& value = Member(json, key);
  if (value.is_null()) return fallback;
  field_ = key;
  Read(value, ValueTypeOf<T>(), &fallback);
  field_.clear();
  return fallback;
}

Object& Builder::Build(const Json& json, Object* parent) {
  source_ = Property(json, "source", source_);
  Object& object = Object::Create(Property<std::string>(json, "name", {}), parent);
  object.SetLocalPosition(Property(json, "at", Vec2{0, 0}));
  object.SetLocalScale(Property(json, "scale", Vec2{1, 1}));
  object.SetLocalRotation(Property(json, "rotation", 0.f));
  object.SetActive(Property(json, "active", true));
  // Tag and layer are set only when written, so an object that gives neither keeps what
  // Object::Create gave it.
  if (json.contains("tag")) object.SetTag(Property(json, "tag", object.Tag()));
  if (json.contains("layer")) object.SetLayer(Property(json, "layer", 0));
  for (const Json& component : Member(json, "components")) BuildComponent(component, object);
  for (const Json& child : Member(json, "children")) Build(child, &object);
  return object;
}

void Builder::BuildComponent(const Json& json, Object& object) {
  source_ = Property(json, "source", source_);
  const auto typeName = Property<std::string>(json, "type", {});
  const auto* entry = TypeRegistry::Global().Find(typeName);
  if (!entry) return Report(fmt::format("unknown component '{}'; check its spelling and its Types.cpp", typeName));

  Component& component = entry->attach(object);
  component.SetEnabled(Property(json, "enabled", component.IsEnabled()));
  // Set only while the fields are read: references and callbacks found now belong to this object,
  // and ReadText refuses references without it.
  object_ = &object;
  // The address matters as well as the content: ReadRecord compares it to tell the component's own
  // fields from nested records.
  componentFields_ = &Member(json, "fields");
  fieldSources_ = &Member(json, "sources");
  ReadRecord(*componentFields_, *entry->type, component.Instance());
  object_ = nullptr;
  if (onComponent) onComponent(component, source_, *componentFields_, *fieldSources_);
  componentFields_ = nullptr;
}

void Builder::ReadData(const Json& data, const TypeInfo& type, void* instance) {
  // CheckAsset comes here in the middle of a component's field, and Property clears field_, so
  // both are saved for the messages that follow.
  const std::string outerField = field_, outerSource = source_;
  source_ = Property(data, "source", source_);
  ReadRecord(Member(data, "fields"), type, instance);
  field_ = outerField;
  source_ = outerSource;
}

void Builder::ReadRecord(const Json& json, const TypeInfo& type, void* instance) {
  if (json.is_null()) return;
  if (!json.is_object()) return Report(fmt::format("expected the fields of a {}; {}", type.name, FieldNames(type)));

  // The fields of a component that were written on lines of their own are read with those lines as their source.
  const bool hasOwnSources = &json == componentFields_ && !fieldSources_->empty();
  const std::string outerField = field_, outerSource = hasOwnSources ? source_ : std::string();
  for (const auto& [name, value] : json.items()) {
    // A field without an entry falls back to the component's line, not to that of the field before
    // it: with the component at "x:3" and sources {"b": "x:9"}, b is reported at x:9 and a
    // following c at x:3.
    if (hasOwnSources) source_ = Property(*fieldSources_, name.c_str(), outerSource);
    if (const FieldInfo* field = type.FindField(name)) {
      field_.assign(type.name).append(".").append(name);
      Read(value, *field->type, field->locate(instance));
      field_ = outerField;
    } else {
      Report(fmt::format("{} has no field '{}'; {}", type.name, name, FieldNames(type)));
    }
  }
  if (hasOwnSources) source_ = outerSource;
}

void Builder::Read(const Json& json, const ValueType& type, void* value) {
  // Null empties an optional; for the other kinds it leaves the value as it was.
  if (type.kind == Kind::Optional) {
    type.resize(value, json.is_null() ? 0 : 1);
    if (!json.is_null()) Read(json, type.element(), type.at(value, 0));
  } else if (json.is_null()) {
    return;
  } else if (type.kind == Kind::Record) {
    ReadRecord(json, type.record(), value);
  } else if (type.kind == Kind::List || (type.kind == Kind::Tuple && json.is_array())) {
    ReadElements(json, type, value);
  } else if (type.kind == Kind::Map && json.is_object()) {
    ReadMap(json, type, value);
  } else if (type.emplace && json.is_object()) {
    ReadRecord(json, type.record(), type.emplace(value));
  } else if (json.is_structured()) {
    Report(fmt::format("expected {}", Expectation(type)));
  } else {
    // Numbers and booleans become text, so 2.5 and "2.5" take the same path.
    ReadText(json.is_string() ? json.get_ref<const std::string&>() : json.dump(), type, value);
  }
}

void Builder::ReadElements(const Json& json, const ValueType& type, void* value) {
  // A list of one may be written as that one alone.
  const std::size_t count = json.is_array() ? json.size() : 1;
  // Resized before any element is read, because links_ keeps the raw addresses of elements. A type
  // without resize has a fixed size: three values for a size of two are reported and none is read,
  // while fewer leave the rest untouched.
  if (type.resize) type.resize(value, count);
  if (count > type.size(value)) return Report(fmt::format("at most {} values fit", type.size(value)));
  for (std::size_t i = 0; i < count; ++i) Read(json.is_array() ? json[i] : json, type.element(), type.at(value, i));
}

void Builder::ReadMap(const Json& json, const ValueType& type, void* value) {
  for (const auto& [key, element] : json.items()) {
    if (void* slot = type.insert(value, key)) {
      Read(element, type.element(), slot);
    } else {
      Report(fmt::format("'{}' is no key of this map", key));
    }
  }
}

void Builder::ReadText(const std::string& text, const ValueType& type, void* value) {
  if (type.kind == Kind::Reference) {
    if (!object_) return Report("only a component can refer to an object");
    // The target may not be built yet, so the source and field are copied too, for the message
    // that Link may have to give.
    if (!text.empty()) links_.push_back({&type, value, object_, text, source_, field_});
  } else if (!type.parse || !type.parse(value, text)) {
    // No value keeps silent, an empty string reports the mistake alone, and a text is added after
    // a semicolon. Without choices or mendName the answer is the empty string, so the mistake is
    // still reported.
    const std::optional<std::string> mend = type.choices && mendName ? mendName(type, text) : std::string();
    if (!mend) return;
    Report(fmt::format("'{}' is not {}{}", text, Expectation(type), mend->empty() ? "" : "; " + *mend));
  } else if (type.kind == Kind::Callback && object_) {
    type.bind(value, *object_);
  } else if (type.kind == Kind::Asset && checking_ && !text.empty()) {
    CheckAsset(text, type, value);
  }
}

void Builder::CheckAsset(const std::string& name, const ValueType& type, void* value) {
  if (!type.exists(name)) {
    const std::optional<std::string> mend =
        mendName ? mendName(type, name) : std::optional<std::string>("make it or name another");
    if (mend) Report(fmt::format("there is no {} '{}'; {}", type.name, name, *mend));
    return;
  }
  // The pair is entered before the file is read, so data that names itself, directly or in a
  // circle, is not read without end.
  if (!type.emplace || !checkedData_.emplace(&type, name).second) return;

  // Only a field says what type a data file has, so this is the one place where it can be checked.
  Object* const outerObject = std::exchange(object_, nullptr);
  // object_ is null meanwhile, so a reference inside the data file is reported instead of being
  // linked from this object.
  ReadData(Json::parse(*Content::Current().Read(DataFileName(name))), type.record(), type.emplace(value));
  object_ = outerObject;
  // The check wrote into the field itself, so the name is parsed again to put the named asset
  // back.
  type.parse(value, name);
}

bool Builder::Resolve(const PendingLink& link) {
  if (link.path == ".") return link.type->bind(link.value, *link.from);
  if (link.path == "..") return link.from->Parent() && link.type->bind(link.value, *link.from->Parent());

  const std::string_view path = link.path;
  const auto slash = path.find('/');
  std::vector<std::pair<std::pair<int, int>, Object*>> candidates;
  // "Door/Handle" looks up the objects named Door and asks each for its child Handle. The distance
  // is measured to the Door, not to the Handle.
  for (Object* named : World::Current().index.byName[path.substr(0, slash)]) {
    Object* target = slash == std::string_view::npos ? named : named->FindChild(path.substr(slash + 1)).Get();
    if (target) candidates.emplace_back(TreeDistance(*link.from, *named), target);
  }
  std::ranges::stable_sort(candidates, {}, [](const auto& candidate) { return candidate.first; });
  // Stops at the first success, so a nearer object that bind refuses is passed over and no farther
  // one replaces the binding.
  return std::ranges::any_of(candidates, [&](const auto& each) { return link.type->bind(link.value, *each.second); });
}

void Builder::Link() {
  // Taking the list out leaves links_ empty, so a later Link handles only what was built since.
  for (const PendingLink& link : std::exchange(links_, {})) {
    if (Resolve(link)) continue;
    sink_(link.source, fmt::format("{}: no object '{}' with a {} is near{}", link.field, link.path, link.type->name,
                                   mendLink ? mendLink(*link.type, link.path) : ""));
  }
}

}  // namespace engine
