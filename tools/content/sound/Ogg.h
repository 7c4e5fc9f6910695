// Packs sound into Ogg Vorbis, the same bytes every time.
#pragma once

#include <string>

#include "sound/Signal.h"

namespace content::sound {

std::string EncodeOgg(const Signal& signal);
/// The encoder's small errors differ at the two ends, which clicks in a very smooth sound. So this raises the quality
/// until the seam into `next` (as decoded), or else into its own start, cannot be heard.
std::string EncodeOggWithoutSeam(const Signal& signal, const Signal* next = nullptr);
/// What a player will hear of those bytes. Throws std::runtime_error if they are no sound.
Signal DecodeOgg(std::string_view bytes);

}  // namespace content::sound
