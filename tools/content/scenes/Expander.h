// Turns objects as they are written, with templates, parameters, includes, rows and targets, into plain object trees.
#pragma once

#include <limits>

#include "driver/Output.h"
#include "scenes/Scope.h"

namespace content {

/// What scenes draw on.
struct Library {
  using Definitions = std::map<std::string, Node, std::less<>>;

  Definitions templates;
  /// The files below scenes/ that are no scenes themselves, by their path from there without ".yaml".
  Definitions includes;
  Scope colors;
  /// Of the build's sources and pictures that have mistakes: only its failed and failedSources are filled.
  Output failures;
};

/// The lines of a file that a definition takes.
struct Span {
  std::string file;
  int first = 0, last = std::numeric_limits<int>::max();

  bool Holds(const Location& where) const { return where.file == file && first <= where.line && where.line <= last; }
};

/// An expanded object is a map of its properties, its components and "children", with no `$` left in it.
class Expander {
 public:
  /// An object with a mistake is reported and left out; its siblings are still made.
  Expander(const Library& library, Output& output) : library_(library), output_(output) {}

  std::vector<Node> ExpandList(const Node& list, const Scope& scope);
  /// The template with its default parameters; nothing if it has a parameter without one.
  std::optional<Node> ExpandTemplate(const Node& definition);

 private:
  void ExpandEntry(const Node& entry, const Scope& scope, std::vector<Node>& objects);
  void ExpandRow(const Node& entry, const Scope& scope, std::vector<Node>& objects);
  void Include(const Node& entry, const Scope& scope, std::vector<Node>& objects);
  Node ExpandObject(const Node& written, const Scope& scope);
  Node Instantiate(const Node& definition, const Node& use, const Scope& scope);
  Scope BindParameters(const Node& definition, const Node& use, const Scope& scope) const;
  void Overlay(Node& object, const Node& written, const Scope& scope);
  void AddTargets(Node& object, const Node& targets, const Scope& scope);
  Span SpanOf(const Node& definition);

  const Library& library_;
  Output& output_;
  /// The templates and includes being expanded, outermost first.
  std::vector<const Node*> open_;
  std::map<const Node*, Span> spans_;
};

/// A key that starts with a capital names a component; "BoxCollider 2" is a second one of that type.
bool IsComponent(const Node& member);
/// Maps merge key by key; anything else replaces what was there.
void Merge(Node& base, const Node& over);

}  // namespace content
