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

  /// Byte offsets of the command's expression and, once there is one, of its closure.
  std::size_t FirstIndexOfScopeInInputString = 0;
  std::optional<std::size_t> FirstIndexAfterScopeInInputString;

 protected:
  /// Throws WrongArgumentCountException.
  LoquexCommand(Arguments arguments, int minimumRequiredArguments, int maximumArguments);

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
};

}  // namespace loquex
