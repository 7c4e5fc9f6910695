// Reads the names of the game's enumerations in sources.
#pragma once

#include "driver/Source.h"
#include "driver/Text.h"
#include "engine/core/ValueType.h"

namespace content {

template <engine::Enumeration E>
E Named(std::string_view name, const Location& where) {
  if (const auto value = engine::EnumFromName<E>(name)) return *value;
  throw Mistake(where, fmt::format("'{}' is no {}; {}", name, engine::TypeName<E>(),
                                   Suggest(name, engine::ValueTypeOf<E>().choices())));
}

}  // namespace content
