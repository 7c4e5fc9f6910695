/*
 * Compiles a text in two passes that meet in one vector of expressions. The first pass finds the
 * extents of the expressions, turns each into commands and pairs closures with the expressions
 * they close. The second walks the same vector in order, copies the plain text in between and lets
 * formatting commands write tags and instructions take positions. Two kinds of index run side by
 * side: those into the input are byte offsets, those into the display text count shown characters.
 * The second pass runs only if the first has compiled every expression.
 */
#include "text-language/LoquexUtil.h"

#include <fmt/format.h>

#include <bit>
#include <map>

#include "text-language/Formatting.h"
#include "text-language/Grammar.h"

namespace loquex {
namespace {

using Factory = std::shared_ptr<LoquexCommand> (*)(Arguments, bool ignoreColorTags);

// The table needs factories of one signature, though only LqfColor takes the flag. The constexpr
// branch keeps the two-argument constructor call from being instantiated for the other commands,
// which would not compile without such a constructor.
template <class Command>
std::shared_ptr<LoquexCommand> Make(Arguments arguments, [[maybe_unused]] bool ignoreColorTags) {
  if constexpr (std::is_same_v<Command, LqfColor>) {
    return std::make_shared<Command>(arguments, ignoreColorTags);
  } else {
    return std::make_shared<Command>(arguments);
  }
}

// clang-format off
const std::map<std::string_view, Factory> kCommands = {
    {"b", Make<LqfBold>},              {"bold", Make<LqfBold>},
    {"i", Make<LqfItalic>},            {"italic", Make<LqfItalic>},
    {"c", Make<LqfColor>},             {"color", Make<LqfColor>},
    {"g", Make<LqfIcon>},              {"graphic", Make<LqfIcon>},
    {"!", Make<LqiInstant>},           {"instant", Make<LqiInstant>},
    {"s", Make<LqiSpeed>},             {"speed", Make<LqiSpeed>},
    {"p", Make<LqiPause>},             {"pause", Make<LqiPause>},
    {"e", Make<LqiTriggerSceneEvent>}, {"event", Make<LqiTriggerSceneEvent>},
    {"w", Make<LqiAwaitSceneEvent>},   {"wait", Make<LqiAwaitSceneEvent>},
    {"ew", Make<LqiTriggerAndAwaitSceneEvent>},
};
// clang-format on

/// Turns the expressions of one text into commands, reporting every fault rather than only the first.
class Compiler {
 public:
  Compiler(bool ignoreColorTags, ILoquexErrorHandler& errors) : ignoreColorTags_(ignoreColorTags), errors_(errors) {}

  /// Nothing if any expression is faulty.
  std::optional<std::vector<LoquexExpression>> ParseText(std::string_view text) {
    std::vector<LoquexExpression> expressions;
    const std::vector<Extent> extents = FindExpressions(text);
    for (const Extent& extent : extents) {
      if (auto expression = ParseExpression(text, extent)) expressions.push_back(std::move(*expression));
    }
    // Counting at the end instead of returning at the first failure lets the loop report on the
    // later expressions too: three extents with one faulty give two expressions, and so nothing.
    // Pairing has to wait for a complete list, since a missing opening would shift the closures to
    // the wrong partners.
    if (expressions.size() < extents.size()) return std::nullopt;
    MatchClosuresToOpeningExpressions(expressions);
    return expressions;
  }

 private:
  std::optional<LoquexExpression> ParseExpression(std::string_view text, Extent extent) {
    // The end index is inclusive: an extent from 4 to 9 is substr(4, 6).
    const auto tree = Parse(text.substr(extent.start, extent.end + 1 - extent.start), errors_.ParserErrorOutput());
    return tree ? Compile(*tree, extent) : std::nullopt;
  }

  std::optional<LoquexExpression> Compile(const ExpressionContext& tree, Extent extent) {
    // Only a closure may come without commands.
    if (!tree.isClosure && tree.commands.empty()) {
      errors_.RecordError(fmt::format("Empty expression at approximate position {}", extent.start));
      return std::nullopt;
    }
    LoquexExpression expression{.StartIndex = extent.start, .EndIndex = extent.end};
    for (const CommandContext& each : tree.commands) {
      if (auto command = CompileCommand(each)) {
        // The start is known as soon as the command exists; the end has to wait for the pairing
        // with a closure.
        command->FirstIndexOfScopeInInputString = extent.start;
        expression.Commands.push_back(std::move(command));
      }
    }
    if (expression.Commands.size() < tree.commands.size()) return std::nullopt;
    return expression;
  }

  // Turns the three argument and name errors into a record and a null pointer, so that Compile
  // goes on to the next command of the expression. Exceptions of other types pass through to the
  // caller.
  std::shared_ptr<LoquexCommand> CompileCommand(const CommandContext& tree) {
    try {
      return CompileCommandOrThrow(tree);
    } catch (const UnrecognizedCommandIdentifierException& error) {
      errors_.RecordError(fmt::format("Unrecognized command '{}'", error.Identifier));
    } catch (const WrongArgumentCountException& error) {
      errors_.RecordError(fmt::format("Expected between {} and {} arguments for command '{}' but got {}",
                                      error.RequiredCount, error.MaximumCount, tree.identifier, tree.arguments.size()));
    } catch (const MalformedArgumentException& error) {
      errors_.RecordError(fmt::format("Malformed argument '{}' at position {} for command '{}'", error.ArgumentValue,
                                      error.ParameterPosition, tree.identifier));
    }
    return nullptr;
  }

  // Names are matched exactly, so "b" is found and "B" is not.
  std::shared_ptr<LoquexCommand> CompileCommandOrThrow(const CommandContext& tree) const {
    const auto found = kCommands.find(tree.identifier);
    if (found == kCommands.end()) throw UnrecognizedCommandIdentifierException(std::string(tree.identifier));
    return found->second(tree.arguments, ignoreColorTags_);
  }

  // Pairs by a stack, so a closure belongs to the innermost expression still open: with openings
  // at 0 and 5 and closures at 9 and 12, the one at 9 closes 5 and the one at 12 closes 0. The
  // stack holds pointers into the vector, which must therefore not grow or be reordered meanwhile.
  void MatchClosuresToOpeningExpressions(std::vector<LoquexExpression>& expressions) {
    std::vector<const LoquexExpression*> open;
    for (LoquexExpression& expression : expressions) {
      if (expression.OpensScope()) open.push_back(&expression);
      if (!expression.IsClosure()) continue;
      if (open.empty()) {
        // The closure keeps an empty OpeningExpressionStartIndex, and by that Render recognizes it
        // and throws.
        errors_.RecordError(R"(Encountered a closure (\\) but there is no opening tag to be closed.)");
        continue;
      }
      // Render looks the opening expression up again by this index.
      expression.OpeningExpressionStartIndex = open.back()->StartIndex;
      for (const auto& command : open.back()->Commands) {
        if (command->RequiresClosure()) command->FirstIndexAfterScopeInInputString = expression.StartIndex;
      }
      open.pop_back();
    }
  }

  bool ignoreColorTags_;
  ILoquexErrorHandler& errors_;
};

/// A byte that begins no well-formed sequence counts as one, as it shows as one replacement character.
int CountCodePoints(std::string_view utf8) {
  int count = 0;
  // The count goes up in the loop header, so the continue below still counts its byte.
  for (std::size_t i = 0; i < utf8.size(); ++count) {
    const auto lead = static_cast<unsigned char>(utf8[i++]);
    const int length = std::countl_one(lead);
    // The leading ones of the first byte give the length: 0xC3 has two and takes one more byte,
    // while ASCII has none and a stray continuation byte has one. A sequence cut short counts
    // once: 0xE2 0x82 followed by "A" makes two.
    if (length < 2 || length > 4) continue;
    for (int taken = 1; taken < length && i < utf8.size() && (utf8[i] & 0xc0) == 0x80; ++taken) ++i;
  }
  return count;
}

/// All commands of an expression stand before what its icon shows. Returns what that is.
int Open(const LoquexExpression& expression, int visible, CompiledText& result) {
  int shown = 0;
  for (const auto& command : expression.Commands) {
    if (const auto* formatting = dynamic_cast<const LqFormatting*>(command.get())) {
      result.displayText += formatting->GetOpeningTag();
      shown += formatting->ShownCharacters();
    } else if (const auto instruction = std::dynamic_pointer_cast<LqInstruction>(command)) {
      // The position before any icon of the same expression: with 5 characters visible and one
      // icon, the instruction gets 5 and Render goes on from 6.
      instruction->FirstIndexOfScopeInDisplayText = visible;
      result.instructions.push_back(instruction);
    }
  }
  return shown;
}

// Writes the end into the same shared objects that Open has put into the result, so the collected
// instructions need no second search. The end is exclusive: opened at 5 and closed three
// characters later, the scope is 5 to 8. Tags do not change the visible count.
void Close(const LoquexExpression& opening, int visible, CompiledText& result) {
  for (const auto& command : opening.Commands) {
    if (const auto* formatting = dynamic_cast<const LqFormatting*>(command.get())) {
      result.displayText += formatting->GetClosingTag();
    } else if (auto* instruction = dynamic_cast<LqInstruction*>(command.get())) {
      instruction->FirstIndexAfterScopeInDisplayText = visible;
    }
  }
}

// Expects the expressions sorted by start and free of overlaps, because the read position only
// moves forward and the lookup of openings is a binary search.
CompiledText Render(std::string_view input, const std::vector<LoquexExpression>& expressions,
                    const CharacterCounter& countShown) {
  CompiledText result;
  std::size_t position = 0;
  int visible = 0;
  for (const LoquexExpression& expression : expressions) {
    const std::string_view plain = input.substr(position, expression.StartIndex - position);
    result.displayText += plain;
    // An empty function object means that the caller gave no counter.
    visible += countShown ? countShown(plain) : CountCodePoints(plain);
    position = expression.EndIndex + 1;

    if (!expression.IsClosure()) {
      visible += Open(expression, visible, result);
    } else if (const auto opening = expression.OpeningExpressionStartIndex) {
      // The key was copied from an element of this vector, so the search lands on exactly that
      // opening.
      Close(*std::ranges::lower_bound(expressions, *opening, {}, &LoquexExpression::StartIndex), visible, result);
    } else {
      throw std::out_of_range(fmt::format("Superfluous closing tag at index {} in: {}", expression.StartIndex, input));
    }
  }
  // The rest needs no counting, as no instruction follows it. A text that ends with an expression
  // leaves position at the size, for which substr gives an empty view.
  result.displayText += input.substr(position);
  return result;
}

}  // namespace

std::optional<std::vector<LoquexExpression>> LoquexUtil::ParseText(std::string_view text, bool ignoreColorTags,
                                                                   ILoquexErrorHandler& errorHandler) {
  return Compiler(ignoreColorTags, errorHandler).ParseText(text);
}

CompiledText LoquexUtil::FormatStringAndExtractInstructions(std::string_view input, bool ignoreColorTags,
                                                            ILoquexErrorHandler* errorHandler,
                                                            const CharacterCounter& countShown) {
  // The local handler lets the code below dereference without checks. What it records is dropped,
  // but the exceptions still reach the caller.
  if (!errorHandler) {
    LoquexErrorHandler unread;
    return FormatStringAndExtractInstructions(input, ignoreColorTags, &unread, countShown);
  }
  try {
    if (const auto expressions = ParseText(input, ignoreColorTags, *errorHandler)) {
      return Render(input, *expressions, countShown);
    }
  } catch (const std::out_of_range& error) {
    errorHandler->RecordError(error.what());
    throw;
  }
  // Reached only when ParseText has returned nothing. This line closes the list of single faults
  // before the throw.
  errorHandler->RecordError("The text holds a faulty expression");
  throw std::runtime_error(fmt::format("An error occurred while parsing the given input: {}", input));
}

}  // namespace loquex
