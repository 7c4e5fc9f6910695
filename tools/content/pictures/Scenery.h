// A picture as a piece of a scene: its sprite, what glows in it, its lamps and its animation, as one template.
#pragma once

#include "pictures/Sheet.h"

namespace content::pictures {

/// The frames "NAME-glow", which hold only the glowing pixels; none if nothing glows.
std::vector<Frame> GlowOf(const Sprite& sprite, const Palette& palette);

/// The YAML of the template "SHEET/NAME".
std::string SceneryTemplate(const Sprite& sprite, bool glows, const Palette& palette);

}  // namespace content::pictures
