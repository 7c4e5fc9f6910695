#include "driver/Yaml.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <set>

#include "driver/Text.h"
#include "engine/core/ValueType.h"

namespace content {
namespace {

Node Convert(const YAML::Node& yaml, int line, const Source& source) {
  Node node{.where = source.At(line)};
  if (yaml.IsScalar()) {
    node.kind = Node::Kind::Scalar;
    node.text = yaml.Scalar();
  } else if (yaml.IsSequence()) {
    node.kind = Node::Kind::List;
    for (const auto& element : yaml) node.items.push_back(Convert(element, element.Mark().line + 1, source));
  } else if (yaml.IsMap()) {
    node.kind = Node::Kind::Map;
    std::set<std::string> keys;
    for (const auto& member : yaml) {
      Node& added = node.items.emplace_back(Convert(member.second, member.first.Mark().line + 1, source));
      added.key = member.first.Scalar();
      if (!keys.insert(added.key).second) {
        throw Mistake(added.where, fmt::format("'{}' is written twice; join the two or rename one", added.key));
      }
    }
  }
  return node;
}

[[noreturn]] void Expected(const Node& node, std::string_view what) {
  const std::string subject = node.key.empty() ? "this" : fmt::format("'{}'", node.key);
  throw Mistake(node.where, fmt::format("{} must be {}", subject, what));
}

}  // namespace

const Node* Node::Find(std::string_view memberKey) const {
  const auto found = std::ranges::find(items, memberKey, &Node::key);
  return found == items.end() ? nullptr : &*found;
}

Node* Node::Find(std::string_view memberKey) { return const_cast<Node*>(std::as_const(*this).Find(memberKey)); }

const Node& Node::operator[](std::string_view memberKey) const {
  if (const Node* member = Find(memberKey)) return *member;
  throw Mistake(where, fmt::format("'{}' is missing; add it", memberKey));
}

void Node::Set(std::string memberKey, Node value) {
  kind = Kind::Map;
  Node* existing = Find(memberKey);
  value.key = std::move(memberKey);
  (existing ? *existing : items.emplace_back()) = std::move(value);
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const Node& member : AsMap()) {
    if (std::ranges::find(keys, member.key) != keys.end()) continue;
    throw Mistake(member.where, fmt::format("unknown key '{}'; {}", member.key, Suggest(member.key, keys)));
  }
}

const std::string& Node::AsText() const {
  if (!IsScalar()) Expected(*this, "a text (quote one that starts with # or holds ': ')");
  return text;
}

double Node::AsNumber() const {
  if (const auto number = engine::ParseNumber<double>(text)) return *number;
  Expected(*this, "a number");
}

int Node::AsInt() const {
  if (const auto number = engine::ParseNumber<int>(text)) return *number;
  Expected(*this, "a whole number");
}

bool Node::AsBool() const {
  if (text != "true" && text != "false") Expected(*this, "true or false");
  return text == "true";
}

std::span<const Node> Node::AsList() const { return IsList() || IsNull() ? std::span(items) : std::span(this, 1); }

std::span<const Node> Node::AsMap() const {
  if (!IsMap() && !IsNull()) Expected(*this, "a map of 'key: value'");
  return items;
}

Node ParseYaml(const Source& source) {
  try {
    return Convert(YAML::Load(source.text), 1, source);
  } catch (const YAML::Exception& error) {
    throw Mistake(source.At(error.mark.line + 1), error.msg + "; mend the indentation, brackets or quotes");
  }
}

}  // namespace content
