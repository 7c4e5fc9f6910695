/*
 * Feeds marked-up texts to LoquexUtil and checks the display text, the instructions taken out of
 * it and the errors. In these texts a backslash and square brackets hold commands split by commas,
 * and a double backslash closes the innermost open scope. Faults are gathered in an error handler
 * where one is passed and the call still throws, so the tests check both the exception and the
 * messages.
 */
#include "text-language/LoquexUtil.h"

#include <gmock/gmock.h>

#include "text-language/Formatting.h"

namespace loquex {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(LoquexUtil, FormattingBecomesTags) {
  // One double backslash closes a whole expression, so 'b , i' gets both its closing tags from it.
  // A pause opens no scope: in the case with 'p:.5' the closing mark goes to the 'b' before it. An
  // icon does open one, so in the case with 'g:4' the icon is what is closed, and the bold tag
  // stays open.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"(a \n [b] c\)", R"(a \n [b] c\)"},
      {R"(\[ b , i ]x\\y)", "<b><i>x</b></i>y"},
      {R"(\[bold]open)", "<b>open"},
      {R"(\[b]a\\[x])", "<b>a</b>[x]"},
      {R"(\[b]a\\\[i]b\\)", "<b>a</b><i>b</i>"},
      {R"(\[b]a\[p:.5]b\\)", "<b>ab</b>"},
      {R"(\[c:red]a\[color:#AbCdEf]b\\\\)", "<color=#ff0000>a<color=#AbCdEf>b</color></color>"},
      {R"(\[c:xb-a]a\\\[c:sw-zr]b)", "<color=#3CDB4E>a</color><color=#ffffff>b"},
      {R"(\[g:key-e:red]\\)", R"(<sprite="text-symbols_kb" index=6 color=#ff0000>)"},
      {R"(\[b]\[g:4]x\\)", R"(<b><sprite="text-symbols_non-input" index=4 color=#ffffff>x)"},
      {R"(\[g:unheard-of])", R"(<sprite="text-symbols_kb" index=0 color=#ffffff>)"},
      {R"(\[g:stick-up-icon]\\)", R"(<sprite="text-symbols_mb" index=11 color=#ffffff>)"},
  };
  for (const auto& [input, display] : cases) EXPECT_EQ(LoquexUtil::FormatString(input, false), display) << input;

  const std::string icons = LoquexUtil::FormatString(LqfIcon::CreateLoquexStringWithAllIconCommandsInARow(), false);
  EXPECT_EQ(std::ranges::count(icons, '<'), 100);
}

TEST(LoquexUtil, OnlyIconsKeepTheirColourWhenColoursAreOff) {
  EXPECT_EQ(LoquexUtil::FormatString(R"(\[c:red]a\\\[g:ps-ls:lime])", true),
            R"(a<sprite="text-symbols_ps" index=16 color=#00ff00>)");
}

TEST(LoquexUtil, EveryFaultyCommandIsReported) {
  LoquexErrorHandler errors;
  EXPECT_THROW(LoquexUtil::FormatString(R"(12345\[]\[x, b:1]\[p:abc]\[g:1:Red]\[s:0]\[p:inf])", false, &errors),
               std::runtime_error);
  // All faults of the text come from one call, in the order of the text. Argument positions count
  // from 0, so 'Red' is at 1, and it fails where 'red' passes because the names of colours keep to
  // their case.
  EXPECT_THAT(errors.errorMessages,
              ElementsAre("Empty expression at approximate position 5", "Unrecognized command 'x'",
                          "Expected between 0 and 0 arguments for command 'b' but got 1",
                          "Malformed argument 'abc' at position 0 for command 'p'",
                          "Malformed argument 'Red' at position 1 for command 'g'",
                          "Malformed argument '0' at position 0 for command 's'",
                          "Malformed argument 'inf' at position 0 for command 'p'", testing::_));
}

TEST(LoquexUtil, BadSyntaxFailsTheWholeText) {
  for (const std::string expression :
       {"e:a.b", "c:#12345", "c:#12345678", "go-on", "12", "p:1.", "b,", "b\t", "e:", "b i"}) {
    LoquexErrorHandler errors;
    EXPECT_THROW(LoquexUtil::FormatString("\\[" + expression + "]", false, &errors), std::runtime_error) << expression;
    EXPECT_EQ(errors.ErrorCount(), 1) << expression;
    EXPECT_THAT(errors.ToString(), HasSubstr(" in \\[" + expression));
  }
}

TEST(LoquexUtil, UnbalancedTextsAreOutOfRange) {
  LoquexErrorHandler errors;
  EXPECT_THROW(LoquexUtil::FormatString(R"(\[p:1]a\\)", false, &errors), std::out_of_range);
  // Index 7 is the first backslash of the closing mark, after the six characters of the pause and
  // the 'a'. The pause left it nothing to close.
  EXPECT_THAT(errors.errorMessages, ElementsAre(HasSubstr("no opening tag"), HasSubstr("closing tag at index 7")));
  EXPECT_THROW(LoquexUtil::FormatString(R"(a\[b)", false), std::out_of_range);
}

struct Recorder : ILoquexInterpreter {
  void WaitFor(float seconds) override { calls.push_back(fmt::format("pause {}", seconds)); }
  void StartSceneEvent(const std::string& id) override { calls.push_back("start " + id); }
  void WaitForSceneEvent(const std::string& id) override { calls.push_back("wait " + id); }
  std::vector<std::string> calls;
};

TEST(LoquexUtil, InstructionsArePlacedByVisibleCharacters) {
  const auto [text, instructions] =
      LoquexUtil::FormatStringAndExtractInstructions(R"(Größe\[g:1]\\ \[b, p:1e1]ab\\\[ew:go-on_now, s:2]c)", false);
  // Only the pause, 'ew' and 's' make instructions; 'b' and 'g' do not. Five letters, the icon and
  // a space come before 'ab', so the pause is at 7 and 'c' at 9, though two of the letters take
  // two bytes each.
  ASSERT_EQ(instructions.size(), 3);
  // The icon is one character.
  EXPECT_EQ(instructions[0]->FirstIndexOfScopeInDisplayText, 7);
  EXPECT_EQ(instructions[0]->LengthOfScopeInDisplayText(), 2);
  EXPECT_EQ(instructions[2]->FirstIndexOfScopeInDisplayText, 9);
  // The last scope is never closed, so it has no end.
  EXPECT_FALSE(instructions[2]->FirstIndexAfterScopeInDisplayText);

  // Each byte that begins no well-formed sequence shows as a character of its own.
  EXPECT_EQ(LoquexUtil::FormatStringAndExtractInstructions("a\x80\xc3\xa9\xa9\xe2\x82"
                                                           "b\\[p:1]",
                                                           false)
                .instructions[0]
                ->FirstIndexOfScopeInDisplayText,
            6);

  Recorder recorder;
  for (const auto& instruction : instructions) instruction->Redo(recorder);
  EXPECT_THAT(recorder.calls, ElementsAre("pause 10", "start go-on_now", "wait go-on_now"));
  EXPECT_EQ(recorder.RevealSpeed, 2);
}

TEST(LoquexUtil, ExpressionsAreEqualByTheirCommandsAlone) {
  LoquexErrorHandler errors;
  // Commands are compared by what they mean and not by how they are written: 'c:red' equals
  // 'color:#ff0000'. The kind, the arguments and an optional colour all count.
  const std::pair<std::string_view, bool> cases[] = {
      {R"(\[b, c:red] \[color:#ff0000, bold])", true},
      {R"(\[b, b]\[b, i])", false},
      {R"(\[p:1]\[p:2])", false},
      {R"(\[e:nod]\[w:nod])", false},
      {R"(\[g:key-e]\[g:key-e:red])", false},
  };
  for (const auto& [text, equal] : cases) {
    const auto both = LoquexUtil::ParseText(text, false, errors).value();
    EXPECT_EQ(both.at(0) == both.at(1), equal) << both.at(0).ToString() << " and " << both.at(1).ToString();
  }
}

}  // namespace
}  // namespace loquex
