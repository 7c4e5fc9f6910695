// Finds the expressions of a text and parses them.
//
//   expression := "\\" | "\[" [command {"," command}] "]"
//   command    := ("!" | CHARS) {":" (INTEGER | DECIMAL | HEXCODE | CHARS | CHARS_XT)}
#pragma once

#include <iosfwd>
#include <optional>
#include <string_view>
#include <vector>

namespace loquex {

/// Of two matches of equal length, the one listed first wins.
enum class TokenType {
  EXPR_COMPACT = 1,
  EXPR_START,
  EXPR_END,
  COMMA,
  COLON,
  BANG,
  INTEGER,
  DECIMAL,
  HEXCODE,
  CHARS,
  CHARS_XT,
  WHITESPACE,
};

struct Token {
  TokenType type;
  std::string_view text;
};

/// The longest token that the text begins with.
std::optional<Token> MatchToken(std::string_view text);

struct CommandContext {
  std::string_view identifier;
  std::vector<std::string_view> arguments;
};

/// The parse tree of one expression. It points into the text that was parsed.
struct ExpressionContext {
  bool isClosure = false;
  std::vector<CommandContext> commands;
};

/// Nothing after a lexical or syntax error, which is written to `errors`.
std::optional<ExpressionContext> Parse(std::string_view expression, std::ostream& errors);

/// Offsets of an expression's first and last byte.
struct Extent {
  std::size_t start = 0;
  std::size_t end = 0;
};

/// Throws std::out_of_range for an opening bracket that is never closed.
std::vector<Extent> FindExpressions(std::string_view text);

}  // namespace loquex
