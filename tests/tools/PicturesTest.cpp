/*
 * Checks the picture language at three depths. Steps draws one source straight from a library and
 * turns the canvas into text; PictureStage sends sources through the whole compile and looks at
 * the reported mistakes or at the sheet, its JSON and the scenes; GamePictures loads the game's
 * real pictures and compares them with what the game's code asks for. The first two share a small
 * palette, so their results don't depend on the game's colours.
 */
#include <array>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "dialogs/CharacterPortraits.h"
#include "engine/core/Files.h"
#include "pictures/Figure.h"
#include "tools/ContentTest.h"

namespace content::pictures {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

const std::filesystem::path kTop = SORVANE_TESTS_DIR "/..";
// Each ramp has six steps, 0 to 5, and no colour occurs twice, so a colour in the output tells its
// ramp and step: #777777 can only be white1.
const std::string kPalette = R"(
ramp ink 000000 111111 222222 333333 444444 555555
ramp white 666666 777777 888888 999999 aaaaaa bbbbbb
)";

/// The picture "p" of a source: each pixel's step, '.' for none, and '/' between rows.
std::string Steps(const std::string& source) {
  // Only the step is written, not the ramp: ink3 and white3 both give '3'. The palette goes in
  // front of the source, so line numbers in this library are shifted; tests of line numbers use
  // CompilePicture instead.
  Library library;
  library.Add("test.pic", "test", kPalette + source);
  const Canvas canvas = Draw(library, library.Find("test/p")).canvas;
  std::string steps;
  for (int y = 0; y < canvas.height; ++y) {
    if (y) steps += '/';
    for (int x = 0; x < canvas.width; ++x) steps += canvas.At(x, y).IsColour() ? '0' + canvas.At(x, y).step : '.';
  }
  return steps;
}

TEST(PictureLanguage, DrawsWhatItIsTold) {
  // Some results need a trace. The box is one step lighter at the top and left and one darker at
  // the bottom and right. The rect from -5, 7 wide, reaches x=1, and ink4+9 stops at step 5. The
  // loop reads its step again after each pass: x is 0, then 1, then 3. A put with turn=3 makes
  // three clockwise quarter turns, so the left pixel of the 2x1 stamp ends at the bottom. In the
  // stamp, dark finds nothing to darken, while shadow is kept and darkens the ink3 under the put.
  const std::pair<std::string, std::string> cases[] = {
      {"pic p 3 3; box 0 0 w h ink2", "333/321/111"},
      {"pic p 4 1; rect -5 0 7 9 ink1; dot 9 9 3 0 ink4+9", "11.5"},
      {"pic p 3 3; dot 1 1 ink4; outline", ".1./141/.1."},
      {"pic p 4 1; for x 0 w step; let step=x+1; dot x 0 ink0+x", "01.3"},
      {"pic p 3 1; for i 3\n  if i==0; dot i 0 ink1\n  else i==1; dot i 0 ink2\n  else; dot i 0 ink3", "123"},
      {"pic p 4 2\n  grid ink #=ink5  # a comment\n    #1\n    .2\n  mirror", "5115/.22."},
      {"def s 2 1 c=ink1; dot 0 0 c\npic p 4 2; put s 0 0 c=ink4 flip=1; stand s 3 2; put s 0 0 turn=3", ".4../1.1."},
      {"def s 2 1; dot 0 0 dark; dot 1 0 shadow\npic p 2 1; fill ink3; put s", "32"},
      {"def s 2 1 c=ink1; fill c\npic p = s c=ink2 w=3; dot 0 0 erase", ".22"},
      {"pic p 2 1; dot 0 0 ink1; fill behind(ink2) on(light)", "23"},
  };
  for (const auto& [source, expected] : cases) EXPECT_EQ(Steps(source), expected) << source;
}

class PictureStage : public ContentTest {
 protected:
  std::string CompilePicture(const std::string& source, Texts others = {}) {
    others.insert({{"pictures/palette.pic", kPalette}, {"pictures/test.pic", source}});
    return Compile(others);
  }
};

TEST_F(PictureStage, NamesTheLineOfAMistake) {
  const std::pair<std::string, std::string> cases[] = {
      {"pic p 2 2\n  fill mauve", ":2: 'mauve' is neither"},
      {"pic p 2 2\n\n  rect 0 0 w - 1 h ink", ":3: cannot read"},
      {"pic p 2 2\n  rect 0 0 2 ink", ":2: a number is needed"},
      {"pic p 2 2\n  rect 0 0 1/0 2 ink", ":2: this number is out of range"},
      {"def s 1 1\npic p 2 2\n  put s colour=ink", ":3: 's' has no parameter 'colour'"},
      {"def s 1 1\n  blot ink\npic p 2 2; put s", ":2: there is no command 'blot'"},
      {"pic p 2 2; put p", ":1: 'p' is put inside itself"},
      {"pic p 2 2\n  for x 0 w 0; dot x 0 ink", ":2: this loop does not end"},
      {"pic p 2 2\npic p 2 2", ":2: 'test/p' is already drawn"},
      {"pic p 2 2 pivot=middle", ":1: a pivot is"},
      {"def s 1 1 look=1\n  fill ink\npic p 2 2; put s 1",
       ":3: an argument is missing: 'put s' takes [X Y [W [H]]] and look=, and was given 1"},
      {"pic p 2 2\n  lamp 1 1 2",
       ":2: an argument is missing: 'lamp' takes X Y RADIUS COLOUR [STRENGTH], and was given 3"},
  };
  for (const auto& [source, mistake] : cases) EXPECT_THAT(CompilePicture(source), HasSubstr("test.pic" + mistake));
}

TEST_F(PictureStage, APictureThatHidesAStampOfTheKitIsToldAtItsOwnLine) {
  const Texts kit = {{"pictures/kit/things.pic", "def crate 2 1 wood=ink1\n  fill wood"}};
  // The put was written for the kit's crate, which takes wood=; the new crate below hides it in this file.
  const std::string hidden = CompilePicture("pic p 4 2\n  put crate 0 0 wood=ink2\ndef crate 1 1\n  fill ink3", kit);
  EXPECT_THAT(hidden, HasSubstr("test.pic:3: this 'crate' hides the kit's"));
  EXPECT_THAT(hidden, HasSubstr("things.pic:1"));
  EXPECT_THAT(hidden, HasSubstr("line 2"));
  EXPECT_THAT(hidden, HasSubstr("'crate' has no parameter 'wood'"));
  // A crate of its own that draws where this file puts it is the one meant.
  EXPECT_EQ(CompilePicture("pic p 4 2\n  put crate 0 0\ndef crate 1 1\n  fill ink3", kit), "");
}

TEST_F(PictureStage, MakesSheetsAndSceneryThatScenesCanUse) {
  // A mistake has to end the test here, because the checks below read the compiled files.
  ASSERT_EQ(CompilePicture(R"(
def bulb 8 8; dot 2 3 ink5!; lamp 0 4 32 white1
pic hall 32 16 frames=2 layer="MG/back"; fill ink1; put bulb 0 0 flip=1
pic frame 8 8 slice=2 pivot=1,3; fill ink2)",
                           {{"scenes/Hall.scene.yaml", "- {template: test/hall}"}}),
            "");
  const Json frames = Json::parse(files.at("sprites/test.json"))["frames"];
  EXPECT_EQ(frames["hall.0"]["rect"], frames["hall.1"]["rect"]) << "equal frames share their pixels";
  // Without a pivot of its own a picture stands on its bottom centre: 32 / 2 and 16.
  EXPECT_EQ(frames["hall.0"]["pivot"], Json({16, 16}));
  // The flip moves the bulb's glowing dot from x=2 to 8 - 1 - 2 = 5, at y=3. The glow is cut down
  // to that pixel, so its pivot is 16 - 5 = 11 and 16 - 3 = 13.
  EXPECT_EQ(frames["hall-glow.0"]["pivot"], Json({11, 13})) << "the trimmed glow stays in its place";
  EXPECT_EQ(frames["frame"]["border"], Json({2, 2, 2, 2}));
  EXPECT_EQ(frames["frame"]["pivot"], Json({1, 3}));

  const Json lamp = Json::parse(files.at("scenes/Hall.json"))["objects"][0]["children"][1]["children"][0];
  // A lamp flips as a point, not as a pixel, so x=0 becomes 8. From the pivot at 16,16 and with 16
  // pixels to a unit, that is (8 - 16) / 16 = -0.5 across and (16 - 4) / 16 = 0.75 up.
  EXPECT_EQ(lamp["at"], Json({"-0.5", "0.75"}));
  EXPECT_EQ(lamp["components"][0]["fields"]["color"], "#777777");
}

// The interface keeps off a picture's words, so the sheet says where they are: through stamps, flips and turns, and
// cut to the frame.
TEST_F(PictureStage, TellsWhereAPictureIsLettered) {
  ASSERT_EQ(CompilePicture(R"(
def plate 20 9; fill ink1; text 2 2 "AB" white4; text 2 2 "AB" white5
pic sign 40 20; put plate 3 4; put plate 18 4 flip=1
pic post 20 30; put plate 0 0 turn=1
pic edge 10 8; text 6 1 "WIDE" white4
pic bare 4 4; fill ink1)"),
            "");
  const Json frames = Json::parse(files.at("sprites/test.json"))["frames"];
  // The width of "AB" is taken from the result, so the test fixes the places of the words but not
  // the widths of the letters.
  const int wide = frames["sign"]["words"][0][2];
  // The first plate puts its word at 3 + 2, 4 + 2. In the flipped one the gap of 2 lies on the
  // right, so the word starts at 18 + 20 - 2 - wide.
  EXPECT_EQ(frames["sign"]["words"], Json({{5, 6, wide, 5}, {18 + 20 - 2 - wide, 6, wide, 5}}))
      << "a word drawn twice is one";
  // A clockwise turn swaps width and height; the word's distance from the plate's bottom, 9 - 2 -
  // 5, becomes its x.
  EXPECT_EQ(frames["post"]["words"], Json({{9 - 2 - 5, 2, 5, wide}}));
  // The frame is 10 wide and the word starts at 6, so only 4 columns of it count.
  EXPECT_EQ(frames["edge"]["words"], Json({{6, 1, 4, 5}}));
  EXPECT_FALSE(frames["bare"].contains("words"));
}

TEST_F(PictureStage, PacksASheetCloselyWithoutOverlaps) {
  // A tall thin frame among many low wide ones leaves a row of shelves mostly empty.
  std::string source = "pic tower 3 90; fill ink1\n";
  // Widths run from 10 to 32 and heights from 5 to 15; for i=4 the size is 15x14. No two of the
  // forty sizes are equal, so no frames can share a rect, which the overlap check would take for a
  // fault.
  for (int i = 0; i < 40; ++i)
    source += fmt::format("pic p{} {} {}; fill ink{}\n", i, 10 + i * 7 % 23, 5 + i * 5 % 11, i % 6);
  ASSERT_EQ(CompilePicture(source), "");

  const std::string& png = files.at("sprites/test.png");
  // PNG numbers are big-endian, and the header holds the width at byte 16 and the height at byte
  // 20. The casts keep a byte above 127 from becoming negative.
  const auto word = [&](std::size_t at) {
    return static_cast<int>(static_cast<unsigned char>(png[at]) << 24 | static_cast<unsigned char>(png[at + 1]) << 16 |
                            static_cast<unsigned char>(png[at + 2]) << 8 | static_cast<unsigned char>(png[at + 3]));
  };
  const int width = word(16), height = word(20);
  std::vector<std::array<int, 4>> rects;
  long used = 0;
  const Json frames = Json::parse(files.at("sprites/test.json"))["frames"];
  for (const auto& [name, frame] : frames.items()) {
    const auto rect = frame["rect"].get<std::array<int, 4>>();
    EXPECT_TRUE(rect[0] >= 0 && rect[1] >= 0 && rect[0] + rect[2] <= width && rect[1] + rect[3] <= height) << name;
    for (const auto& other : rects) {
      // Two frames are apart if one empty pixel or more lies between them on either axis: beside a
      // frame at x=0 that is 10 wide, the next may start at 11.
      const bool apart = rect[0] >= other[0] + other[2] + 1 || other[0] >= rect[0] + rect[2] + 1 ||
                         rect[1] >= other[1] + other[3] + 1 || other[1] >= rect[1] + rect[3] + 1;
      EXPECT_TRUE(apart) << name << " touches another frame";
    }
    rects.push_back(rect);
    used += static_cast<long>(rect[2]) * rect[3];
  }
  EXPECT_EQ(rects.size(), 41u);
  EXPECT_GT(static_cast<double>(used) / (static_cast<double>(width) * height), 0.7) << width << "x" << height;
}

class GamePictures : public testing::Test {
 protected:
  // A fatal failure here keeps the test's body from running on a library that was only partly
  // read.
  void SetUp() override { ASSERT_THAT(library.AddFolder(kTop / "content/pictures"), testing::IsEmpty()); }

  Library library;
};

// The build draws only what a sprite uses.
TEST_F(GamePictures, EveryPieceOfTheKitAndEverySampleDraws) {
  for (const auto& [sheet, pictures] : library.sheets) {
    if (!sheet.starts_with("kit/") && sheet != "samples") continue;
    for (const Picture* picture : pictures) {
      const Canvas canvas = Draw(library, *picture).canvas;
      // At least one pixel must differ from an untouched one; a canvas without pixels fails too.
      EXPECT_LT(std::ranges::count(canvas.pixels, Pixel{}), canvas.pixels.size()) << picture->Name();
    }
  }
}

// An animator ignores a bool that it does not know, so nothing else would notice a missing clip.
TEST_F(GamePictures, EveryActionOfACharacterHasAClipOfItsKind) {
  std::map<std::string, bool> loops;
  for (const Clip& clip : ReadClips(library)) {
    // A clip may serve several actions: "when" lists their names with spaces between, and without
    // it the clip's own name is the action.
    std::istringstream names(clip.settings.contains("when") ? clip.settings.at("when").Text() : clip.name);
    for (std::string name; names >> name;) loops[name] = clip.settings.contains("loop");
  }
  const std::string code = engine::ReadWholeFile(kTop / "src/characters/CharacterActions.h") +
                           engine::ReadWholeFile(kTop / "src/characters/CharacterAnimation.h");
  // The pattern itself contains a bracket followed by a quote, which would end a plain raw string,
  // hence the "re" delimiter. Loop("x") asks for a clip of x that loops, PlayOnce("x") for one
  // that doesn't.
  const std::regex action(R"re((Loop|PlayOnce)\("(\w+)"\))re");
  int actions = 0;
  for (std::sregex_iterator match(code.begin(), code.end(), action), end; match != end; ++match, ++actions)
    EXPECT_THAT(loops, testing::Contains(testing::Pair(match->str(2), match->str(1) == "Loop")));
  // If the headers came to be written in a way that the pattern misses, the loop above would check
  // nothing and pass; this count prevents that.
  EXPECT_GT(actions, 100);
}

TEST_F(GamePictures, EverySpeakerHasADifferentPortraitForEachEmotion) {
  for (const Picture* person : library.Declared("person")) {
    const std::vector<Frame> portraits = Figure(library, person->Name()).Portraits();
    // A sprite is named sheet/frame, and the part after the slash must be the name of exactly one
    // portrait.
    for (const auto& [emotion, sprite] :
         sorvane::CharacterPortraits::SpritesOf(person->Name(), sorvane::StorySceneId::I4_2))
      EXPECT_EQ(std::ranges::count(portraits, sprite.substr(sprite.find('/') + 1), &Frame::name), 1) << sprite;
    for (const Frame& portrait : portraits) {
      const auto same = [&](const Frame& other) { return other.canvas.pixels == portrait.canvas.pixels; };
      // The count includes the portrait itself, so 1 means that no other has the same pixels.
      EXPECT_EQ(std::ranges::count_if(portraits, same), 1) << portrait.name;
    }
  }
}

}  // namespace
}  // namespace content::pictures
