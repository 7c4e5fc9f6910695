// Turns the block of one sound into its score: looks up patches, patterns and parts, and lays out every note.
#pragma once

#include "sound/Score.h"
#include "sound/Script.h"

namespace content::sound {

/// None for the blocks that only others use: patches, patterns and parts. Throws a Mistake.
std::optional<Score> ReadScore(const Block& block, const Definitions<Block>& all);

/// A seed that depends on the text alone.
std::uint64_t SeedOf(std::string_view text);

}  // namespace content::sound
