// The fixture for the content tool's tests: it builds a few sources held in memory.
#pragma once

#include <gmock/gmock.h>

#include "Stages.h"
#include "check/Check.h"

namespace content {

/// A failure lists the messages themselves, in every test that compares them.
inline void PrintTo(const Problem& problem, std::ostream* out) {
  *out << problem.where.Text() << ": " << problem.message;
}

class ContentTest : public testing::Test {
 protected:
  /// By name; a name that begins with "+" is in a second layer.
  using Texts = std::map<std::string, std::string>;

  /// The mistakes, a line each. With directors, the check runs too.
  std::string Compile(const Texts& texts, const std::optional<Directors>& directors = std::nullopt,
                      const CodeNames& names = {}) {
    std::vector<Source> sources{{"sounds/bed.snd", "sounds/bed.snd", "voice voice-bed len=1\n  noise"}};
    for (const auto& [name, text] : texts) {
      const bool isLater = name.starts_with('+');
      sources.push_back({name.substr(isLater), name, text, isLater});
    }
    std::ranges::stable_sort(sources, {}, &Source::layer);
    Build build(std::move(sources));
    const Script script = RunStages(build);
    if (directors) Check(build, script, *directors, names);

    files = build.output.files;
    std::string report;
    for (const auto& [where, message] : build.output.problems) report += fmt::format("{}: {}\n", where.Text(), message);
    for (const std::string& note : build.output.notes) report += fmt::format("sorvane-content: {}\n", note);
    return report;
  }

  Files files;
};

}  // namespace content
