// Makes what the game plays for each voice-over: a wordless bed as long as its subtitle takes to read.
#pragma once

#include "words/Script.h"

namespace content {

/// Writes the data assets "voice/NAME" and the pack that holds them, and queues their sound.
void CompileVoiceoverAssets(Build& build, const Script& script);

}  // namespace content
