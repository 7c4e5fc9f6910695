/*
 * Turns YAML text into a tree of Nodes that each know their place, so that later code can name the
 * line of a mistake. ParseYaml loads the text with yaml-cpp and Convert copies the result
 * recursively, refusing a key written twice. When the parser gives up, BracketOpenAt looks for an
 * earlier cause to blame. The kind of a value is checked only when an accessor reads it, and a
 * wrong one throws a Mistake at that node.
 */
#include "driver/Yaml.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <optional>
#include <set>
#include <vector>

#include "driver/Text.h"
#include "engine/core/ValueType.h"

namespace content {
namespace {

// Marks in yaml-cpp count lines from 0, hence the + 1 in the calls below. A member of a map takes
// the line of its key, so a block that starts on the next line is still reported where its name
// stands. What is neither scalar, list nor map stays Null.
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
      // Find returns the first match, so a second member of the same key would be ignored without
      // a word.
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

struct OpenBracket {
  char sign;
  int line;
};

/// The innermost bracket still open at the start of a line. A bracket left open is noticed only some lines later, where
/// the parser gives up, so that is where to look for it.
std::optional<OpenBracket> BracketOpenAt(std::string_view text, int lineNumber) {
  std::vector<OpenBracket> open;
  int line = 1;
  char quote = 0;
  // Stops before the line where the parser failed, so a bracket opened on that line itself is not
  // blamed.
  for (std::size_t i = 0; i < text.size() && line < lineNumber; ++i) {
    const char c = text[i];
    const char before = i == 0 ? '\n' : text[i - 1];
    // Tested before the quote, so that line breaks inside quoted text are counted too.
    if (c == '\n') {
      ++line;
    } else if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '#' && (before == ' ' || before == '\n')) {
      // Lands just before the line break, so that the next round sees it and counts the line.
      // Without a break it ends the scan.
      i = std::min(text.find('\n', i), text.size()) - 1;
    } else if ((c == '"' || c == '\'') && std::string_view(" \n[{,:").find(before) != std::string_view::npos) {
      // Only there does a quote begin a scalar: "Dize's" is a plain one.
      quote = c;
    } else if (c == '{' || c == '[') {
      open.push_back({c, line});
    } else if ((c == '}' || c == ']') && !open.empty()) {
      open.pop_back();
    }
  }
  if (open.empty()) return std::nullopt;
  return open.back();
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

// Makes this node a map whatever it was. The search comes before the key is moved away, and a
// replaced member keeps its position among the others.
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

// Takes just these two spellings: 'True' and 'yes' are refused.
bool Node::AsBool() const {
  if (text != "true" && text != "false") Expected(*this, "true or false");
  return text == "true";
}

// The list of one is a span over this very node, so it must not outlive the node.
std::span<const Node> Node::AsList() const { return IsList() || IsNull() ? std::span(items) : std::span(this, 1); }

std::span<const Node> Node::AsMap() const {
  if (!IsMap() && !IsNull()) Expected(*this, "a map of 'key: value'");
  return items;
}

Node ParseYaml(const Source& source) {
  try {
    return Convert(YAML::Load(source.text), 1, source);
  } catch (const YAML::Exception& error) {
    const int line = error.mark.line + 1;
    if (const auto bracket = BracketOpenAt(source.text, line)) {
      throw Mistake(source.At(bracket->line),
                    fmt::format("the '{}' on this line is still open at line {}, where the YAML reader gives up ({}); "
                                "close it, or mend the indentation or quotes",
                                bracket->sign, line, error.msg));
    }
    throw Mistake(source.At(line), error.msg + "; mend the indentation, brackets or quotes");
  }
}

}  // namespace content
