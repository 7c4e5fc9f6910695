// The nine fixed sources on which the story plays its music, looping effects and voice-overs.
#pragma once

namespace sorvane {

enum class Channel { Music1, Music2, SfxLoop, SfxLoop2, Voiceover, Layer1, Layer2, Layer3, Sting };

}  // namespace sorvane
