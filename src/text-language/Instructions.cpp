/*
 * Prints instructions with their place in the displayed text and validates the speed factor.
 */
#include "text-language/Instructions.h"

#include <fmt/format.h>

#include "text-language/Errors.h"

namespace loquex {

std::string LqInstruction::ToString() const {
  return fmt::format("{}, displayed @ {} (length {})", LoquexCommand::ToString(), FirstIndexOfScopeInDisplayText,
                     LengthOfScopeInDisplayText());
}

LqiSpeed::LqiSpeed(Arguments arguments) : LqInstruction(arguments, 1, 1), speedFactor(RequireFloat(arguments, 0)) {
  // RequireFloat lets zero and negative numbers through. Undo divides by the factor, so zero must
  // not pass.
  if (speedFactor <= 0) throw MalformedArgumentException(0, arguments[0]);
}

}  // namespace loquex
