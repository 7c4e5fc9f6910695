// The lines of the .snd files, split into words and options and gathered into named blocks.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "driver/Definitions.h"

namespace content::sound {

struct Line {
  Location where;
  std::string text;
  std::vector<std::string> words;
  std::map<std::string, std::string, std::less<>> options;
};

/// A line at the margin, "KEYWORD NAME ...", and the indented lines below it.
struct Block {
  std::string key;
  Location where;
  Line head;
  std::vector<Line> body;

  const std::string& Keyword() const { return head.words[0]; }
};

Definitions<Block> ReadBlocks(std::span<const Source* const> sources, Output& output);

/// Reads a line's options, and knows afterwards which of them nobody asked for.
class Options {
 public:
  explicit Options(const Line& line) : line_(line) {}

  std::optional<std::string> Text(std::string_view key);
  /// A list such as "0,0.5,2"; empty if the option is absent.
  std::vector<double> Numbers(std::string_view key);
  double Number(std::string_view key, double fallback);
  void RejectUnasked() const;

 private:
  const Line& line_;
  std::set<std::string, std::less<>> asked_;
};

}  // namespace content::sound
