/*
 * Expands written nodes into object trees by recursion. ExpandList hands each entry to
 * ExpandEntry, which treats it as a row, an include or a single object. ExpandObject first builds
 * the template, if one is named, then lays the entry's own keys over it with Overlay, which
 * returns to ExpandList for children. The scope passed along supplies the values for `$` names.
 * The stack open_ serves both to catch circles and to tell which component values came from
 * outside the definition being expanded. Mistakes are thrown from any depth and caught for each
 * list entry.
 */
#include "scenes/Expander.h"

#include <fmt/format.h>

#include <array>
#include <deque>
#include <ranges>

#include "driver/Text.h"
#include "engine/core/ValueType.h"

namespace content {
namespace {

using Keys = std::initializer_list<std::string_view>;

// A key in this list or the next cannot be a parameter: IsArgument refuses it, and BindParameters
// throws for a definition that declares it. A new key here therefore takes that name away from
// templates.
const Keys kProperties = {"name", "at", "scale", "rotation", "active", "tag", "layer"};
const Keys kDirections = {"template", "include", "params", "children", "targets", "set",
                          "remove",   "repeat",  "each",   "step",     "if",      "unless"};
/// Keeps a slip of the finger from making millions of objects.
constexpr int kMostInARow = 2000;

bool IsOneOf(std::string_view key, Keys keys) { return std::ranges::find(keys, key) != keys.end(); }

/// Any other key in lower case gives a value to a parameter.
bool IsArgument(const Node& member) {
  return !IsComponent(member) && !IsOneOf(member.key, kProperties) && !IsOneOf(member.key, kDirections);
}

std::vector<std::string> KeysOf(const Node& map) {
  std::vector<std::string> keys;
  for (const Node& member : map.items) keys.push_back(member.key);
  return keys;
}

std::vector<std::string> KeysOf(const Library::Definitions& definitions) {
  std::vector<std::string> keys;
  for (const auto& entry : definitions) keys.push_back(entry.first);
  return keys;
}

std::span<const Node> ParametersOf(const Node& definition) {
  const Node* parameters = definition.Find("params");
  return parameters ? parameters->AsMap() : std::span<const Node>();
}

// Only the three texts listed count as false among scalars, so "no" and "0.0" are true. A list or
// map is true if it holds anything.
bool IsTrue(const Node& value) {
  return value.IsScalar() ? !IsOneOf(value.text, {"", "false", "0"}) : !value.items.empty();
}

bool IsWanted(const Node& written, const Scope& scope) {
  const Node *when = written.Find("if"), *unless = written.Find("unless");
  return (!when || IsTrue(scope.Apply(*when))) && !(unless && IsTrue(scope.Apply(*unless)));
}

void Erase(Node& map, Keys keys) {
  std::erase_if(map.items, [&](const Node& member) { return IsOneOf(member.key, keys); });
}

std::string NameOf(const Node& object) {
  const Node* name = object.Find("name");
  return name ? name->text : "";
}

// Adds an empty list if there is none, so even a search leaves "children" behind. The reference
// holds only until a member is added to or removed from the object.
std::vector<Node>& ChildrenOf(Node& object) {
  if (!object.Find("children")) object.Set("children", {.kind = Node::Kind::List});
  return object.Find("children")->items;
}

/// Each step of the path is the nearest descendant of that name.
Node& Descendant(Node& object, std::string_view path, const Location& asked) {
  Node* current = &object;
  for (const std::string_view step : Split(path, '/')) {
    std::vector<std::string> seen;
    Node* found = nullptr;
    // Breadth first, so a child is found before a grandchild of the same name. For "Arm/Hand" the
    // second search starts at the Arm that the first one found.
    for (std::deque<Node*> queue{current}; !found && !queue.empty(); queue.pop_front()) {
      for (Node& child : ChildrenOf(*queue.front())) {
        // The name is noted before the comparison, so that a failed search has all names below the
        // object to suggest from.
        if (seen.emplace_back(NameOf(child)) == step && !found) found = &child;
        queue.push_back(&child);
      }
    }
    if (!found) throw Mistake(asked, fmt::format("there is no child '{}'; {}", step, Suggest(step, seen)));
    current = found;
  }
  return *current;
}

void Remove(Node& object, const Node& path) {
  const auto slash = path.AsText().rfind('/');
  Node& owner = slash == std::string::npos ? object : Descendant(object, path.text.substr(0, slash), path.where);
  // Without a slash, npos + 1 wraps to 0 and the whole text is the name.
  const std::string name = path.text.substr(slash + 1);
  const auto isComponent = [&](const Node& member) { return IsComponent(member) && member.key == name; };
  const auto isChild = [&](const Node& child) { return NameOf(child) == name; };
  // Components come first: children are looked at only if no component has that key, and then all
  // direct children of that name go.
  if (std::erase_if(owner.items, isComponent) || std::erase_if(ChildrenOf(owner), isChild)) return;
  throw Mistake(path.where, fmt::format("there is no component or direct child '{}' to remove", name));
}

void Move(Node& object, const Node& step, int times) {
  if (!object.Find("at")) object.Set("at", {.kind = Node::Kind::List, .where = step.where});
  Node& at = *object.Find("at");
  // The new list is complete before it is assigned, so it can be read from the node that it
  // replaces.
  at = {.kind = Node::Kind::List, .where = at.where, .key = "at", .items = {at.AsList().begin(), at.AsList().end()}};
  // Missing axes count as 0: at [5] with step [2, 1] and times 3 becomes [5, 0] and then [11, 3].
  at.items.resize(std::max(at.items.size(), step.AsList().size()), NumberNode(0));
  for (std::size_t axis = 0; axis < step.AsList().size(); ++axis) {
    at.items[axis] = NumberNode(at.items[axis].AsNumber() + step.AsList()[axis].AsNumber() * times, at.where);
  }
}

void Widen(Span& span, const Node& node) {
  // A node from another file, or without a line, does not widen the span, but its items are still
  // visited.
  if (node.where.file == span.file && node.where.line > 0) {
    span.first = std::min(span.first, node.where.line);
    span.last = std::max(span.last, node.where.line);
  }
  for (const Node& item : node.items) Widen(span, item);
}

/// Where a value in the node was given, if that is outside what is being expanded: by the use of a template, or by
/// the template that uses this one.
const Location* GivenOutside(const Node& node, const Span& span) {
  // A node without a file has no place to report, so the search goes on in its items. The result
  // points into the node and lives no longer than it.
  if (!node.where.file.empty() && !span.Holds(node.where)) return &node.where;
  for (const Node& item : node.items) {
    if (const Location* found = GivenOutside(item, span)) return found;
  }
  return nullptr;
}

/// Notes that a definition is being expanded, so that one which contains itself is caught.
class Opening {
 public:
  Opening(std::vector<const Node*>& open, const Node& definition, const Location& use) : open_(open) {
    // Definitions are compared by address, so callers must pass the node in the library, not a
    // copy. Throwing before the push keeps the stack balanced, as the destructor does not run
    // then.
    if (std::ranges::count(open, &definition)) throw Mistake(use, "this contains itself; break the circle");
    open.push_back(&definition);
  }
  Opening(const Opening&) = delete;
  // Also runs when a mistake is thrown, which matters because ExpandList goes on with the next
  // entry and the same stack.
  ~Opening() { open_.pop_back(); }

 private:
  std::vector<const Node*>& open_;
};

}  // namespace

bool IsComponent(const Node& member) { return !member.key.empty() && member.key[0] >= 'A' && member.key[0] <= 'Z'; }

void Merge(Node& base, const Node& over) {
  if (!base.IsMap() || !over.IsMap()) {
    base = over;
    return;
  }
  // The merged map takes the place of the later one, so that messages point to the text that
  // changed it last.
  base.where = over.where;
  for (const Node& member : over.items) {
    Node* existing = base.Find(member.key);
    Merge(existing ? *existing : base.items.emplace_back(), member);
  }
}

std::vector<Node> Expander::ExpandList(const Node& list, const Scope& scope) {
  std::vector<Node> objects;
  // What an entry appended before its mistake stays: a row that fails while expanding its third
  // copy keeps the first two.
  for (const Node& entry : list.AsList()) output_.Try([&] { ExpandEntry(entry, scope, objects); });
  return objects;
}

std::optional<Node> Expander::ExpandTemplate(const Node& definition) {
  // A null default marks a parameter that each use must supply, so such a template cannot stand
  // alone.
  if (std::ranges::any_of(ParametersOf(definition), &Node::IsNull)) return std::nullopt;
  return Instantiate(definition, {.kind = Node::Kind::Map, .where = definition.where}, library_.colors);
}

void Expander::ExpandEntry(const Node& entry, const Scope& scope, std::vector<Node>& objects) {
  if (entry.IsScalar() && entry.text.starts_with('$')) {
    // Objects handed in through a parameter.
    std::ranges::move(ExpandList(scope.Apply(entry), scope), std::back_inserter(objects));
  } else if (!entry.IsMap()) {
    throw Mistake(entry.where, "expected an object, such as {name: Lamp, at: [1, 0]}");
  } else if (entry.Find("repeat") || entry.Find("each")) {
    ExpandRow(entry, scope, objects);
  } else if (!IsWanted(entry, scope)) {
    return;
  } else if (entry.Find("include")) {
    Include(entry, scope, objects);
  } else {
    objects.push_back(ExpandObject(entry, scope));
  }
}

void Expander::ExpandRow(const Node& entry, const Scope& scope, std::vector<Node>& objects) {
  const Node each = entry.Find("each") ? scope.Apply(entry["each"]) : Node{};
  const auto items = each.AsList();
  // With both keys, "repeat" sets the count and the items are used in turn: 5 copies of 3 items
  // take items 0, 1, 2, 0, 1. A fraction is cut off, and a count of zero or less makes nothing.
  const int count = entry.Find("repeat") ? static_cast<int>(scope.Apply(entry["repeat"]).AsNumber()) : items.size();
  if (count > kMostInARow) throw Mistake(entry.where, fmt::format("a row holds at most {} objects", kMostInARow));

  for (int i = 0; i < count; ++i) {
    Scope inner(&scope);
    inner.Bind("i", NumberNode(i));
    Node one = entry;
    // Left in, "repeat" or "each" would send the copy straight back to this method without end.
    Erase(one, {"repeat", "each", "step"});
    if (!items.empty()) {
      const Node& item = items[i % items.size()];
      inner.Bind("item", item);
      // The keys of a map item win over those of the entry, and $item stays bound as well.
      if (item.IsMap()) Merge(one, item);
    }
    // One copy may yield no object, one, or many, as an include does, so everything added from
    // here on is moved.
    const std::size_t first = objects.size();
    ExpandEntry(one, inner, objects);
    if (const Node* step = entry.Find("step")) {
      // The offset is counted from each copy's own position, not from the previous copy: at [2, 0]
      // with step [3, 0] gives 2, 5 and 8 on the first axis.
      for (Node& made : std::span(objects).subspan(first)) Move(made, inner.Apply(*step), i);
    }
  }
}

void Expander::Include(const Node& entry, const Scope& scope, std::vector<Node>& objects) {
  for (const Node& member : entry.items) {
    if (IsArgument(member) || IsOneOf(member.key, {"include", "if", "unless"})) continue;
    throw Mistake(member.where, fmt::format("an include has no '{}'; put it among an object's children", member.key));
  }
  const std::string pattern = scope.Apply(entry["include"]).AsText();
  // A file that was not read is reported as it is, and its objects are missing with good reason.
  for (const auto& [failed, text] : library_.failures.failedSources) {
    // Cutting the seven characters of "scenes/" and the extension makes "scenes/props/lamp.yaml"
    // into "props/lamp", the form in which includes are keyed.
    if (failed.starts_with("scenes/") && failed.ends_with(".yaml") &&
        Matches(pattern, std::filesystem::path(failed.substr(7)).replace_extension())) {
      throw SourceFailed(failed);
    }
  }
  // Only a plain name must exist; a pattern with a star may match no file and then adds nothing.
  if (pattern.find('*') == std::string::npos && !library_.includes.contains(pattern)) {
    throw Mistake(entry.where, fmt::format("there is no file scenes/{}.yaml; {}", pattern,
                                           Suggest(pattern, KeysOf(library_.includes))));
  }
  for (const auto& [name, file] : library_.includes) {
    if (!Matches(pattern, name)) continue;
    // Opened anew for each match, so a file whose own pattern takes in itself is caught as a
    // circle.
    const Opening opening(open_, file, entry.where);
    const Scope inner = BindParameters(file, entry, scope);
    // A file is either a bare list of objects or a map that keeps them under "objects", which
    // leaves room for "params".
    std::ranges::move(ExpandList(file.IsMap() ? file["objects"] : file, inner), std::back_inserter(objects));
  }
}

Node Expander::ExpandObject(const Node& written, const Scope& scope) {
  Node object{.kind = Node::Kind::Map};
  Node own = written;
  if (const Node* use = written.Find("template")) {
    const std::string name = scope.Apply(*use).AsText();
    const auto found = library_.templates.find(name);
    if (found == library_.templates.end()) {
      // A template from a picture that failed, or from a file that was not read and names it, is missing with good
      // reason.
      if (library_.failures.HasFailed(Made::Sprite, name) || library_.failures.MayHaveDefined("templates/", name)) {
        throw SourceFailed(name);
      }
      throw Mistake(use->where,
                    fmt::format("there is no template '{}'; {}", name, Suggest(name, KeysOf(library_.templates))));
    }
    object = Instantiate(found->second, written, scope);
    // BindParameters has already used the arguments, and Overlay would throw for them as keys
    // without a meaning. Without a template they stay, and are reported there.
    std::erase_if(own.items, [](const Node& member) { return IsArgument(member) || member.key == "template"; });
  }
  // The object is placed at its use, not at the template that it came from.
  object.where = written.where;
  Erase(own, {"if", "unless"});
  Overlay(object, own, scope);
  return object;
}

Span Expander::SpanOf(const Node& definition) {
  // The cache goes by address, so a definition must stay where it is, unchanged, as long as this
  // expander lives.
  const auto found = spans_.find(&definition);
  if (found != spans_.end()) return found->second;
  Span span{definition.where.file, definition.where.line, definition.where.line};
  Widen(span, definition);
  return spans_[&definition] = span;
}

Node Expander::Instantiate(const Node& definition, const Node& use, const Scope& scope) {
  const Opening opening(open_, definition, use.where);
  Node body = definition;
  Erase(body, {"params"});
  // A template without a name takes that of its use: $name is bound by BindParameters, and falls
  // back to the template's key.
  if (!body.Find("name")) body.Set("name", TextNode("$name", definition.where));
  return ExpandObject(body, BindParameters(definition, use, scope));
}

Scope Expander::BindParameters(const Node& definition, const Node& use, const Scope& scope) const {
  const auto parameters = ParametersOf(definition);
  for (const Node& member : use.items) {
    if (!IsArgument(member) || std::ranges::count(parameters, member.key, &Node::key)) continue;
    const auto known = parameters.empty() ? std::vector<std::string>() : KeysOf(definition["params"]);
    throw Mistake(member.where, fmt::format("'{}' has no parameter '{}'; {}", definition.key, member.key,
                                            Suggest(member.key, known)));
  }

  // The body sees its parameters and the colors but not the scope of the use; values from there
  // come in only as arguments.
  Scope inner(&library_.colors);
  inner.Bind("name", use.Find("name") ? scope.Apply(use["name"]) : TextNode(definition.key));
  for (const Node& parameter : parameters) {
    if (!IsArgument(parameter)) {
      throw Mistake(parameter.where, fmt::format("'{}' is a key of objects; rename the parameter", parameter.key));
    }
    const Node* argument = use.Find(parameter.key);
    if (!argument && parameter.IsNull()) {
      throw Mistake(use.where, fmt::format("'{}' needs a value for '{}'; add it", definition.key, parameter.key));
    }
    // Arguments are read in the scope of the use, defaults in the new one. With params {width: 2,
    // depth: $width}, a use that gives width 4 gets depth 4, but only because width is declared
    // first.
    inner.Bind(parameter.key, argument ? scope.Apply(*argument) : inner.Apply(parameter));
  }
  return inner;
}

void Expander::Overlay(Node& object, const Node& written, const Scope& scope) {
  // Members take effect in the order written, so "set" and "remove" reach only what the template
  // or earlier keys have made.
  for (const Node& member : written.AsMap()) {
    if (IsOneOf(member.key, kProperties)) {
      object.Set(member.key, scope.Apply(member));
    } else if (IsComponent(member)) {
      // An unwanted component is passed over, which leaves one of the same key from the template
      // as it was.
      if (!IsWanted(member, scope)) continue;
      Node fields = scope.Apply(member);
      // A component written without fields becomes an empty map, so that it merges with an
      // existing one instead of replacing it.
      if (fields.IsNull()) fields.kind = Node::Kind::Map;
      fields.AsMap();
      Erase(fields, {"if", "unless"});
      // With no definition open, the span covers the whole file.
      const Span within = open_.empty() ? Span{member.where.file} : SpanOf(*open_.back());
      if (const Location* given = GivenOutside(fields, within)) {
        fields.written = member.where;
        fields.where = *given;
      }
      Node* existing = object.Find(member.key);
      Merge(existing ? *existing : object.items.emplace_back(), fields);
    } else if (member.key == "children") {
      std::ranges::move(ExpandList(member, scope), std::back_inserter(ChildrenOf(object)));
    } else if (member.key == "targets") {
      // Only a scalar such as $spots has to be looked up here; a written map goes on as it is,
      // since ExpandObject applies the scope to its parts.
      AddTargets(object, member.IsScalar() ? scope.Apply(member) : member, scope);
    } else if (member.key == "set") {
      // Each change is a full overlay on the object at that path, so it can add children, remove
      // parts or hold a "set" of its own.
      for (const Node& change : member.AsMap()) Overlay(Descendant(object, change.key, change.where), change, scope);
    } else if (member.key == "remove") {
      const Node names = scope.Apply(member);
      for (const Node& name : names.AsList()) Remove(object, name);
    } else {
      std::vector<std::string_view> known = kProperties;
      known.insert(known.end(), kDirections);
      // The key may be a known word in the wrong place, such as "step" without a row; it must not
      // be suggested in place of itself.
      std::erase(known, member.key);
      throw Mistake(member.where, fmt::format("'{}' means nothing here; {}", member.key, Suggest(member.key, known)));
    }
  }
}

void Expander::AddTargets(Node& object, const Node& targets, const Scope& scope) {
  for (const Node& target : targets.AsMap()) {
    const auto number = engine::ParseNumber<int>(target.key.substr(0, target.key.find(' ')));
    if (!number || *number < 0 || *number > kMostInARow) {
      throw Mistake(target.where, "a target starts with its number, as in '4 by the door: [12, 0]'");
    }
    Node written = target;
    if (!target.IsMap()) {
      written = {.where = target.where};
      // The short form gives only a position, so '4 by the door: [12, 0]' becomes an object with
      // that "at", named by the whole key.
      written.Set("at", target);
    }
    if (!written.Find("name")) written.Set("name", TextNode(target.key, target.where));
    Node made = ExpandObject(written, scope);

    // A target is found by its place among the children, so numbers that are skipped get stand-ins.
    std::vector<Node>& children = ChildrenOf(object);
    while (std::ssize(children) <= *number) {
      children.push_back({.where = target.where});
      children.back().Set("name", TextNode("unused"));
    }
    // The name marks a free place, so targets may come in any order: 4 first, then 2. Ordinary
    // children take up numbers too.
    if (NameOf(children[*number]) != "unused") {
      throw Mistake(target.where, fmt::format("there is a target {} already; renumber one", *number));
    }
    children[*number] = std::move(made);
  }
}

}  // namespace content
