// What can be wrong with a command, and the collector to which the compiler reports.
#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace loquex {

class LoquexException : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

struct UnrecognizedCommandIdentifierException : LoquexException {
  explicit UnrecognizedCommandIdentifierException(std::string identifier)
      : LoquexException("Unrecognized command"), Identifier(std::move(identifier)) {}

  std::string Identifier;
};

struct WrongArgumentCountException : LoquexException {
  WrongArgumentCountException(int required, int maximum)
      : LoquexException("Wrong number of arguments"), RequiredCount(required), MaximumCount(maximum) {}

  int RequiredCount;
  int MaximumCount;
};

struct MalformedArgumentException : LoquexException {
  MalformedArgumentException(int position, std::string_view value)
      : LoquexException("Malformed argument"), ParameterPosition(position), ArgumentValue(value) {}

  /// Counted from 0.
  int ParameterPosition;
  std::string ArgumentValue;
};

class ILoquexErrorHandler {
 public:
  virtual ~ILoquexErrorHandler() = default;

  /// Takes the lexical and syntax errors, a line each. They do not count as recorded errors.
  virtual std::ostream& ParserErrorOutput() = 0;
  virtual int ErrorCount() const = 0;
  virtual void RecordError(std::string message) = 0;
};

/// Keeps all that it is told, for a report.
class LoquexErrorHandler final : public ILoquexErrorHandler {
 public:
  std::ostream& ParserErrorOutput() override { return parserErrors_; }
  int ErrorCount() const override { return static_cast<int>(errorMessages.size()); }
  void RecordError(std::string message) override { errorMessages.push_back(std::move(message)); }

  void Reset();
  std::string ToString() const;

  std::vector<std::string> errorMessages;

 private:
  std::ostringstream parserErrors_;
};

}  // namespace loquex
