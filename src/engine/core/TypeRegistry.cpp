#include "engine/core/TypeRegistry.h"

#include "engine/core/Strings.h"

namespace engine {

TypeRegistry& TypeRegistry::Global() {
  static TypeRegistry registry;
  return registry;
}

const TypeRegistry::Entry* TypeRegistry::Find(std::string_view name) const {
  auto found = entries_.find(name);
  // Content knows a component by its capital, so it gives one even to a type whose name has none.
  if (found == entries_.end()) found = entries_.find(ToLower(name.substr(0, 1)).append(name.substr(!name.empty())));
  return found == entries_.end() ? nullptr : &found->second;
}

}  // namespace engine
