// The component types that scenes and templates can name. Each folder lists its own in its Types.cpp.
#pragma once

#include <map>

#include "engine/core/Object.h"

namespace engine {

class TypeRegistry {
 public:
  struct Entry {
    const TypeInfo* type;
    /// Puts a new component on the object without running any of its callbacks.
    Component& (*attach)(Object& object);
  };

  /// The one list of the process; it holds descriptions only, no state of a game.
  static TypeRegistry& Global();

  template <class T>
  void Add() {
    entries_[TypeName<T>()] = {&TypeOf<T>(), [](Object& object) -> Component& { return object.Attach<T>(); }};
  }

  const Entry* Find(std::string_view name) const;
  const std::map<std::string_view, Entry>& Entries() const { return entries_; }

 private:
  std::map<std::string_view, Entry> entries_;
};

}  // namespace engine
