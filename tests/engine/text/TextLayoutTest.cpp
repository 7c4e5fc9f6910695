#include "engine/text/TextLayout.h"

#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public WorldTest {
 protected:
  // Letters are three pixels apart, and a space is four wide.
  TextLayoutTest() { Content::Current().Put("fonts/Default.glyphs", "a 1 ##\nb 1 ##\nא 1 ##\nב 1 ##\n"); }

  static std::vector<int> LineWidths(std::string_view text, int width) {
    std::vector<int> widths;
    for (const auto& line : TextLayout(text, {.width = width}).lines) widths.push_back(line.width);
    return widths;
  }
};

TEST(RichTextTest, CountsCharactersAndLeavesWhatIsNoTag) {
  const std::pair<std::string_view, std::u32string_view> cases[] = {
      {"<b>é<i>漢</b>", U"é漢"},       {"a <sprite=\"keys\" index=6 color=#ffffff>", U"a \ufffc"},
      {"1 < 2 <b>>", U"1 < 2 >"},      {"<color=mauve>x</color><what>", U"<color=mauve>x<what>"},
      {"cut \xe6\xbc", U"cut \ufffd"},
  };
  for (const auto& [markup, characters] : cases)
    EXPECT_TRUE(RichText::Parse(markup).characters == characters) << markup;
  // Every length of sequence comes back as it was.
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("a \u00e9\u2014\u6f22\U0001f319")), "a \u00e9\u2014\u6f22\U0001f319");
}

TEST(RichTextTest, ClosingATagBringsBackTheOuterOne) {
  const auto text = RichText::Parse("<color=#ff0000><b>a<color=#00ff00></b>b</color>c<sprite=\"my keys\" index=6>d");
  const auto style = [&](int i) { return text.styles[text.styleOf[i]]; };
  EXPECT_TRUE(style(0).bold);
  EXPECT_FALSE(style(1).bold);
  EXPECT_EQ(style(1).color, (Color{0, 1, 0}));
  EXPECT_EQ(style(2).color, (Color{1, 0, 0}));
  EXPECT_EQ(style(3).icon, "my keys/6");
  EXPECT_EQ(style(4).icon, "");
}

TEST_F(TextLayoutTest, BreaksAtSpacesAndWithinAWordOnlyIfItMust) {
  EXPECT_THAT(LineWidths("aa bb aaa", 16), ElementsAre(16, 9));
  EXPECT_THAT(LineWidths("aaaaa", 7), ElementsAre(6, 6, 3));
  EXPECT_THAT(LineWidths("a\n\nbb", 0), ElementsAre(3, 0, 6));
  EXPECT_THAT(LineWidths("aa", 1), ElementsAre(3, 3));
}

TEST_F(TextLayoutTest, HandsALoneLastWordACompanionFromTheLineAbove) {
  const std::tuple<std::string_view, int, std::vector<int>> cases[] = {
      {"aa bb a", 16, {6, 13}},                  // "bb" comes down to "a"
      {"aa bb a\naa bb a", 16, {6, 13, 6, 13}},  // in every paragraph
      {"aa bb aa bb a", 16, {16, 6, 13}},        // only the last line changes
      {"aa bb aaa", 16, {16, 9}},                // the two would not fit together
      {"aa b", 7, {6, 3}},                       // nor from a line of one word
      {"aaaaa a", 9, {9, 6, 3}},                 // a word broken for want of room keeps its pieces
      {"aa bb", 16, {16}},
  };
  for (const auto& [text, width, widths] : cases) EXPECT_EQ(LineWidths(text, width), widths) << text;
}

TEST_F(TextLayoutTest, RightToLeftRunsLeftwardsButForLatinWords) {
  std::vector<int> places;
  for (const auto& character : TextLayout("אב ab", {.rightToLeft = true}).characters) places.push_back(character.x);
  EXPECT_THAT(places, ElementsAre(13, 10, 6, 0, 3));
}

}  // namespace
}  // namespace engine
