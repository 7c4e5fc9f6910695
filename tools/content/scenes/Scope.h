// The values that `$name` and `$(sum)` stand for at one place in a scene: parameters, counters, palette colours.
#pragma once

#include <map>

#include "driver/Yaml.h"

namespace content {

class Scope {
 public:
  /// The outer scope must outlive this one.
  explicit Scope(const Scope* outer = nullptr) : outer_(outer) {}

  void Bind(std::string name, Node value) { values_[std::move(name)] = std::move(value); }
  /// The node with every `$` in it replaced. A text that is one `$name` alone may become a list or a map.
  Node Apply(const Node& node) const;
  /// `size.x` and `size.y` are the first and second element of the list `size`. Throws for an unknown name.
  const Node& Get(std::string_view name, const Location& asked) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }

 private:
  const Node* Find(std::string_view name) const;
  Node ApplyToText(const Node& node) const;

  const Scope* outer_;
  std::map<std::string, Node, std::less<>> values_;
};

Node TextNode(std::string text, Location where = {});
/// Rounded to four decimals, so that sums of tenths stay readable.
Node NumberNode(double number, Location where = {});

}  // namespace content
