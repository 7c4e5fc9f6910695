#include <cstdint>
#include <cstdlib>

#include "text-language/LoquexUtil.h"

// Any text either compiles, with its instructions in order, or fails with a recorded error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  loquex::LoquexErrorHandler errors;
  try {
    const auto compiled = loquex::LoquexUtil::FormatStringAndExtractInstructions(
        {reinterpret_cast<const char*>(data), size}, size % 2 == 0, &errors);
    const bool ordered =
        std::ranges::is_sorted(compiled.instructions, {}, &loquex::LqInstruction::FirstIndexOfScopeInDisplayText);
    if (!ordered || errors.ErrorCount() > 0) std::abort();
  } catch (const std::exception&) {
    if (errors.ErrorCount() == 0) std::abort();
  }
  return 0;
}
