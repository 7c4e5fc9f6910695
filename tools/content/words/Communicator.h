// Compiles the files of cell/ into the communicator's five: e-mails, news, glossary, clues and cases.
#pragma once

#include "words/Script.h"

namespace content {

/// Adds their texts to the script's strings.
void CompileCommunicator(Build& build, Script& script);

}  // namespace content
