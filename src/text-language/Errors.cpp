/*
 * Empties and prints the collector's two separate records: the list of recorded errors and the
 * stream of syntax errors.
 */
#include "text-language/Errors.h"

namespace loquex {

void LoquexErrorHandler::Reset() {
  errorMessages.clear();
  parserErrors_.str({});
}

std::string LoquexErrorHandler::ToString() const {
  std::string report = "Error messages:\n";
  for (const std::string& message : errorMessages) report += "  " + message + "\n";
  return report + "Syntax errors:\n" + parserErrors_.str();
}

}  // namespace loquex
