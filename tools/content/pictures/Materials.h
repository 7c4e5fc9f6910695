// The patterns that any shape can be painted with: gradients, bevels, brick, rock, grime and so on.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "pictures/Value.h"

namespace content::pictures {

/// Nothing if no material has this name.
std::optional<Material> MakeMaterial(std::string_view name, std::span<const Value> arguments);

}  // namespace content::pictures
