/*
 * Splits the source text into blocks of lines, and hands out a line's options with checks.
 * ReadBlocks reports a misplaced line and goes on, whereas Options throws a Mistake at the first
 * bad value. Options notes each key it is asked for, so RejectUnasked is only right after the last
 * question.
 */
#include "sound/Script.h"

#include "driver/Text.h"

namespace content::sound {
namespace {

Line ReadLine(std::string_view text, Location where) {
  Line line{.where = std::move(where), .text = std::string(Trim(text))};
  for (const std::string_view word : Words(text)) {
    // An equals sign at the start of a word makes no option, which keeps the lone `=` of "KIND
    // NAME = OTHER" a word.
    const std::size_t equals = word.find('=');
    if (equals == std::string_view::npos || equals == 0) {
      line.words.emplace_back(word);
    } else {
      line.options[std::string(word.substr(0, equals))] = word.substr(equals + 1);
    }
  }
  return line;
}

}  // namespace

Definitions<Block> ReadBlocks(std::span<const Source* const> sources, Output& output) {
  Definitions<Block> definitions;
  for (const Source* source : sources) {
    std::vector<Block> blocks;
    int number = 0;
    for (const auto& whole : Split(source->text, '\n')) {
      const Location where = source->At(++number);
      // A sharp within a note's name opens no comment.
      const std::string_view text = std::string_view(whole).substr(0, whole.starts_with('#') ? 0 : whole.find(" #"));
      bool opensBlock = !text.starts_with(' ');
      for (const auto& statement : Split(text, ';')) {
        Line line = ReadLine(statement, where);
        if (line.text.empty()) continue;
        // Ensures that a head has two words and a body line at least one, which later code relies
        // on when it takes words[0] or a block's key.
        if (line.words.size() < (opensBlock ? 2 : 1) || (!opensBlock && blocks.empty())) {
          output.Error(where, "a definition begins at the margin with its kind and name; its lines are indented");
        } else if (std::exchange(opensBlock, false)) {
          // Only the first statement at the margin opens a block: "patch bell; sine d=2" gives the
          // block bell with one body line.
          blocks.push_back({line.words[1], where, line});
        } else {
          blocks.back().body.push_back(std::move(line));
        }
      }
    }
    // Added once the source is read through, since body lines still go to the last block until
    // then.
    for (Block& block : blocks) definitions.Add(std::move(block), source->layer, output);
  }
  return definitions;
}

std::optional<std::string> Options::Text(std::string_view key) {
  // Noted even if the option is absent, because these keys are also what RejectUnasked suggests
  // from.
  asked_.emplace(key);
  const auto found = line_.options.find(key);
  return found == line_.options.end() ? std::nullopt : std::optional(found->second);
}

std::vector<double> Options::Numbers(std::string_view key) {
  const auto text = Text(key);
  if (!text) return {};
  std::vector<double> numbers;
  for (const auto& part : Split(*text, ',')) {
    const auto number = engine::ParseNumber<double>(part);
    if (!number || !std::isfinite(*number)) throw Mistake(line_.where, fmt::format("{} needs a number", key));
    numbers.push_back(*number);
  }
  return numbers;
}

double Options::Number(std::string_view key, double fallback) {
  const auto numbers = Numbers(key);
  return numbers.empty() ? fallback : numbers.front();
}

void Options::RejectUnasked() const {
  for (const auto& [key, value] : line_.options) {
    if (!asked_.contains(key)) throw Mistake(line_.where, fmt::format("no option '{}'; {}", key, Suggest(key, asked_)));
  }
}

}  // namespace content::sound
