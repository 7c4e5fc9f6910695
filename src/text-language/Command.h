// A compiled command, and the expression that holds one or more of them.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace loquex {

using Arguments = std::span<const std::string_view>;

class LoquexCommand {
 public:
  virtual ~LoquexCommand() = default;

  /// Whether it opens a scope, which a closure ends.
  virtual bool RequiresClosure() const = 0;

  /// The same kind of command with the same arguments, wherever it stands.
  bool operator==(const LoquexCommand& other) const { return ClassName() == other.ClassName() && Equals(other); }
  /// Its kind and its place, for debugging.
  virtual std::string ToString() const;

  /// Byte offsets of the command's expression and, once there is one, of its closure.
  std::size_t FirstIndexOfScopeInInputString = 0;
  std::optional<std::size_t> FirstIndexAfterScopeInInputString;

 protected:
  /// Throws WrongArgumentCountException.
  LoquexCommand(Arguments arguments, int minimumRequiredArguments, int maximumArguments);

  virtual std::string_view ClassName() const = 0;
  /// Compares the arguments. The other command is of the same class.
  virtual bool Equals(const LoquexCommand& /*other*/) const { return true; }

  /// Throws MalformedArgumentException unless the argument is a finite number.
  static float RequireFloat(Arguments arguments, int index);
};

/// What stands in one pair of brackets, or a closure, which has no commands.
struct LoquexExpression {
  std::vector<std::shared_ptr<LoquexCommand>> Commands;
  /// Offsets of the first and the last byte.
  std::size_t StartIndex = 0;
  std::size_t EndIndex = 0;
  /// For a closure that has been paired: the StartIndex of the expression that it closes.
  std::optional<std::size_t> OpeningExpressionStartIndex;

  bool IsClosure() const { return Commands.empty(); }
  bool OpensScope() const;
  std::size_t Length() const { return EndIndex - StartIndex; }

  /// The same commands, in any order and at any place.
  bool operator==(const LoquexExpression& other) const;
  std::string ToString() const;
};

}  // namespace loquex
