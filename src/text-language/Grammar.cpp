/*
 * Reads the command language in three steps. FindExpressions marks where expressions stand in a
 * text; Parse takes the text of one, cuts it into tokens with MatchToken and hands them to a
 * recursive-descent parser. Tokens and parse tree are views into the input, so that text must
 * outlive them.
 */
#include "text-language/Grammar.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>
#include <span>

namespace loquex {
namespace {

using enum TokenType;

// In these raw strings a closure is two backslashes, and an opening is one backslash and a
// bracket.
constexpr std::string_view kClosure = R"(\\)";
constexpr std::string_view kOpening = R"(\[)";
constexpr std::size_t kHexCodeDigits = 6;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsAlphanumeric(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsExtended(char c) { return IsAlphanumeric(c) || c == '-' || c == '_'; }

// Each of these answers how much of the text's beginning it matches.

std::size_t Literal(std::string_view text, std::string_view literal) {
  return text.starts_with(literal) ? literal.size() : 0;
}

std::size_t Run(std::string_view text, bool (*belongs)(char)) {
  return std::ranges::find_if_not(text, belongs) - text.begin();
}

// Digits are required after the point but not before it: "1.5" gives 1 + 1 + 1 = 3 and ".5" gives
// 2, while "1." gives 0 and leaves the "1" to INTEGER.
std::size_t Decimal(std::string_view text) {
  const std::size_t whole = Run(text, IsDigit);
  const std::size_t fraction = text.substr(whole).starts_with('.') ? Run(text.substr(whole + 1), IsDigit) : 0;
  return fraction > 0 ? whole + 1 + fraction : 0;
}

// Takes six digits even if more follow: of "#ff00ff00" it matches 7 characters, and the last "00"
// becomes a token of its own.
std::size_t HexCode(std::string_view text) {
  return text.starts_with('#') && Run(text.substr(1), IsHexDigit) >= kHexCodeDigits ? 1 + kHexCodeDigits : 0;
}

// Works through the tokens from the front and never steps back. A failed Take consumes nothing, so
// after a syntax error the front of rest_ is the offending token, which NextText reports.
class LoquexParser {
 public:
  explicit LoquexParser(std::span<const Token> tokens) : rest_(tokens) {}

  std::optional<ExpressionContext> Expression() {
    if (Take({EXPR_COMPACT})) return ExpressionContext{.isClosure = true};
    if (!Take({EXPR_START})) return std::nullopt;

    ExpressionContext expression;
    // Empty brackets are valid. They have no commands, like a closure, but isClosure stays false.
    if (Take({EXPR_END})) return expression;
    // After the opening or a comma a command must follow, so a trailing comma is a syntax error.
    do {
      auto command = Command();
      if (!command) return std::nullopt;
      expression.commands.push_back(std::move(*command));
    } while (Take({COMMA}));
    if (!Take({EXPR_END})) return std::nullopt;
    return expression;
  }

  std::string_view NextText() const { return rest_.empty() ? "end" : rest_.front().text; }

 private:
  std::optional<CommandContext> Command() {
    // Digits alone are an INTEGER and thus no identifier, whereas "b1" is CHARS and will do.
    const auto identifier = Take({BANG, CHARS});
    if (!identifier) return std::nullopt;

    CommandContext command{.identifier = *identifier};
    while (Take({COLON})) {
      const auto argument = Take({INTEGER, DECIMAL, HEXCODE, CHARS, CHARS_XT});
      if (!argument) return std::nullopt;
      command.arguments.push_back(*argument);
    }
    return command;
  }

  /// Consumes the next token if it is of one of these types.
  std::optional<std::string_view> Take(std::initializer_list<TokenType> types) {
    if (rest_.empty() || std::ranges::count(types, rest_.front().type) == 0) return std::nullopt;
    const std::string_view text = rest_.front().text;
    rest_ = rest_.subspan(1);
    return text;
  }

  std::span<const Token> rest_;
};

}  // namespace

std::optional<Token> MatchToken(std::string_view text) {
  using Match = std::pair<TokenType, std::size_t>;
  const Match matches[] = {
      {EXPR_COMPACT, Literal(text, kClosure)},
      {EXPR_START, Literal(text, kOpening)},
      {EXPR_END, Literal(text, "]")},
      {COMMA, Literal(text, ",")},
      {COLON, Literal(text, ":")},
      {BANG, Literal(text, "!")},
      {INTEGER, Run(text, IsDigit)},
      {DECIMAL, Decimal(text)},
      {HEXCODE, HexCode(text)},
      {CHARS, Run(text, IsAlphanumeric)},
      {CHARS_XT, Run(text, IsExtended)},
      {WHITESPACE, Literal(text, " ")},
  };
  // max_element returns the first of equal maxima, so the table's order settles ties: "12" fits
  // INTEGER, CHARS and CHARS_XT at length 2 and becomes INTEGER. For "12ab" CHARS wins with 4.
  const auto [type, length] = *std::ranges::max_element(matches, {}, &Match::second);
  // Without this an unknown character would give an empty token, and the loop in Parse would never
  // advance.
  if (length == 0) return std::nullopt;
  return Token{type, text.substr(0, length)};
}

std::optional<ExpressionContext> Parse(std::string_view expression, std::ostream& errors) {
  std::vector<Token> tokens;
  for (std::string_view rest = expression; !rest.empty();) {
    const auto token = MatchToken(rest);
    if (!token) {
      errors << fmt::format("Cannot read '{}' in {}\n", rest, expression);
      return std::nullopt;
    }
    // Spaces are dropped but still separate: "a b" makes two CHARS tokens.
    if (token->type != WHITESPACE) tokens.push_back(*token);
    rest.remove_prefix(token->text.size());
  }

  LoquexParser parser(tokens);
  auto tree = parser.Expression();
  if (!tree) errors << fmt::format("Unexpected '{}' in {}\n", parser.NextText(), expression);
  return tree;
}

std::vector<Extent> FindExpressions(std::string_view text) {
  std::vector<Extent> extents;
  for (std::size_t at = text.find('\\'); at != text.npos; at = text.find('\\', at + 1)) {
    const std::string_view pair = text.substr(at, 2);
    if (pair != kClosure && pair != kOpening) continue;
    // A closure is two bytes long; an opening runs to the next bracket that closes. In "a\[b]c"
    // the extent is 1 to 4.
    const std::size_t end = pair == kClosure ? at + 1 : text.find(']', at);
    if (end == text.npos) throw std::out_of_range(fmt::format("The expression at index {} has no closing ]", at));
    extents.push_back({at, end});
    // Resuming after the end keeps a closure's second backslash from pairing with a backslash that
    // follows it.
    at = end;
  }
  return extents;
}

}  // namespace loquex
