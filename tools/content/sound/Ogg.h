// Packs sound into Ogg Vorbis, the same bytes every time.
#pragma once

#include <string>

#include "sound/Signal.h"

namespace content::sound {

std::string EncodeOgg(const Signal& signal);
/// What a player will hear of those bytes. Throws std::runtime_error if they are no sound.
Signal DecodeOgg(std::string_view bytes);

}  // namespace content::sound
