// A YAML document as a plain value that keeps its order and knows where each piece was written.
#pragma once

#include <initializer_list>

#include "driver/Source.h"

namespace content {

/// The As functions throw a Mistake at the node's place when it is something else.
struct Node {
  enum class Kind { Null, Scalar, List, Map };

  Kind kind = Kind::Null;
  Location where;
  /// Of a component of a template that a use gives values to, and which goes by the first of them: where the template
  /// wrote it.
  Location written;
  /// For a member of a map, its key.
  std::string key;
  std::string text;
  /// The elements of a list or the members of a map, in the order written.
  std::vector<Node> items;

  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  const Node* Find(std::string_view memberKey) const;
  Node* Find(std::string_view memberKey);
  /// A member that must be there.
  const Node& operator[](std::string_view memberKey) const;
  /// Adds the member, or replaces the one of the same key.
  void Set(std::string memberKey, Node value);
  /// Throws at the first member whose key is none of these.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  const std::string& AsText() const;
  double AsNumber() const;
  int AsInt() const;
  bool AsBool() const;
  /// A null counts as empty, and anything else that is no list as a list of one.
  std::span<const Node> AsList() const;
  /// A null counts as empty.
  std::span<const Node> AsMap() const;
};

/// Throws a Mistake for bad syntax and for a key written twice.
Node ParseYaml(const Source& source);

}  // namespace content
