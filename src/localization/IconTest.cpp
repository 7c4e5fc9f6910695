/*
 * Writes one line of sprite tags per icon sheet, then on start shows it below the formatted result
 * of a string with all icon commands, logging how many errors the formatter counted.
 */
#include "localization/IconTest.h"

#include "engine/ui/Text.h"
#include "text-language/Formatting.h"
#include "text-language/LoquexUtil.h"

namespace sorvane {

std::string IconTest::SampleOfSpriteTags() {
  struct Row {
    std::string_view sheet;
    int first, last;
  };
  std::string sample;
  // Both bounds are inclusive: "kb" gives 36 tags, 0 to 35. An X separates neighbours, and a line
  // break ends each sheet.
  for (const auto& [sheet, first, last] :
       {Row{"kb", 0, 35}, {"xb", 1, 16}, {"ps", 1, 16}, {"sw", 1, 16}, {"non-input", 1, 4}}) {
    for (int index = first; index <= last; ++index) {
      sample += fmt::format(R"(<sprite="text-symbols_{}" index={} color=#ffffff>)", sheet, index);
      sample += index < last ? 'X' : '\n';
    }
  }
  return sample;
}

void IconTest::OnStarted() {
  const std::string input = R"(\[g:invalid] )" + loquex::LqfIcon::CreateLoquexStringWithAllIconCommandsInARow();
  loquex::LoquexErrorHandler errors;
  const std::string result = loquex::LoquexUtil::FormatString(input, false, &errors);
  Get<Text>()->text = result + "\n\n" + testStr;
  Log::Info("{} errors while parsing icon string: {}", errors.ErrorCount(), input);
  Log::Info("Result: {}", result);
}

}  // namespace sorvane
