// One animated property of an object or a component, with its keys.
#pragma once

#include <functional>

#include "engine/core/Object.h"

namespace engine {

/// Gives the property its value at so many seconds into the clip.
using Track = std::function<void(float time)>;

/// Throws std::invalid_argument if the property or one of the values means nothing.
Track BindTrack(Object& root, std::string_view property, const std::map<float, std::string>& keys);

}  // namespace engine
