#include "audio/AudioManager.h"
#include "cameras/Fading.h"
#include "dialogs/SubtitleReader.h"
#include "dialogs/VoiceoverPack.h"
#include "dialogs/VoiceoverSchedule.h"
#include "engine/host/HeadlessHost.h"
#include "engine/text/RichText.h"
#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game-support/BundleTest.h"
#include "game-support/NarrationReading.h"
#include "localization/LocalizationManager.h"
#include "persistence/SettingsManager.h"
#include "scenes/TestingVariables.h"

namespace sorvane {
namespace {

using testing::IsEmpty;

/// The game's own monologues in the game's own strips, read by a player at the pace that the sound is made for.
class NarrationTest : public BundleTest {
 protected:
  /// With the strip of the engine scene, or of the game.
  void Stage(std::string_view scene = {}) {
    if (!scene.empty()) Scenes::Current().LoadNow(scene);
    Spawn<TestingVariables>()->Settings.bDontInitializeSettings = true;
    Spawn<SettingsManager>();
    Instantiate("Words");
    log.TakeProblems();  // Missing dialogues are for the content check to find.
    audio = Instantiate("Audio")->Get<AudioManager>();
    if (scene.empty()) Instantiate("Subtitles");
    Step();
    SettingsManager::CurrentSettings()->audio.monologSubtitles = true;
  }

  /// The clips of the pack whose names begin so, or do not.
  static std::vector<Asset<VoiceoverAsset>> Clips(std::string_view prefix, bool beginsSo) {
    VoiceoverPack& pack = const_cast<VoiceoverPack&>(Find<LocalizationManager>()->GetVoiceovers());
    std::vector<Asset<VoiceoverAsset>> clips;
    for (const FieldInfo& field : TypeOf<VoiceoverPack>().fields) {
      const auto* clip = field.In<Asset<VoiceoverAsset>>(&pack);
      if (clip && field.name.starts_with(prefix) == beginsSo) clips.push_back(*clip);
    }
    return clips;
  }

  /// Plays the narration to its end, five times as fast, and answers what of it could not be read.
  std::vector<std::string> Unread(const AwaitableRoutine& narration) { return Read(narration).Unread(); }

  /// Plays the narration to its end, five times as fast, watching its strip.
  NarrationReading Read(const AwaitableRoutine& narration) {
    NarrationReading reading;
    Time::SetScale(5);
    EXPECT_TRUE(StepUntil(
        [&] {
          reading.Watch(Time::Delta());
          return narration.HasFinished();
        },
        100000));
    Time::SetScale(1);
    EXPECT_FALSE(reading.narrations.empty());
    return reading;
  }

  /// The last lines of paragraphs that hold one word where the paragraph has more than one line, as they were drawn.
  static std::vector<std::string> LoneWords(const NarrationReading& reading) {
    std::vector<std::string> lone;
    for (const auto& narration : reading.narrations) {
      const std::u32string& characters = narration.characters;
      for (const auto& line : narration.lines) {
        const std::u32string_view words = line.Words(characters);
        const bool lastOfParagraph = line.end >= characters.size() || characters[line.end - 1] == U'\n';
        const bool firstOfParagraph = line.begin == 0 || characters[line.begin - 1] == U'\n';
        if (lastOfParagraph && !firstOfParagraph && !words.empty() && words.find(U' ') == std::u32string_view::npos) {
          lone.push_back(EncodeUtf8(words));
        }
      }
    }
    return lone;
  }

  Ref<AudioManager> audio;
};

TEST_F(NarrationTest, EveryMonologueCanBeReadWholeInTheStripOfTheGame) {
  Stage();
  const auto clips = Clips("epilog_", false);
  ASSERT_GT(clips.size(), 40);
  for (const auto& clip : clips) EXPECT_THAT(Unread(audio->PlayVoiceover(clip)), IsEmpty()) << clip.Name();
}

TEST_F(NarrationTest, EveryLineOfTheEpilogueCanBeReadWholeInItsStrip) {
  Stage("Epilog");
  const auto clips = Clips("epilog_", true);
  ASSERT_GT(clips.size(), 40);
  for (const auto& clip : clips) {
    EXPECT_THAT(Unread(audio->PlayVoiceoverSchedule(VoiceoverSchedule().AddClip(clip))), IsEmpty()) << clip.Name();
  }
  // The longest paragraph that a chapter tells: every lapse of a career, a line apart, after the politics of the day.
  const VoiceoverPack& vo = Find<LocalizationManager>()->GetVoiceovers();
  VoiceoverSchedule chapter;
  for (const auto& clip :
       {vo.epilog_politics_3, vo.epilog_politics_2_3, vo.epilog_career_fuckups_3, vo.epilog_career_fuckups_2,
        vo.epilog_career_fuckups_back_door, vo.epilog_career_fuckups_church, vo.epilog_career_fuckups_finale}) {
    chapter.AddPause().AddClip(clip);
  }
  EXPECT_THAT(Unread(audio->PlayVoiceoverSchedule(chapter)), IsEmpty());
}

// A picture that lets pointers through hides a line all the same, and one drawn beneath the strip does not.
TEST_F(NarrationTest, ALineUnderAPictureIsNotRead) {
  Stage();
  const auto reader = Find<SubtitleReader>();
  reader->ShowCustomSubtitles("A line of narration that runs as wide as the strip lets it, and on to a second one.",
                              20);
  // Both lines are whole in the strip.
  StepSeconds(9);
  const auto lines = reader->ScrollingText()->ShownLines();
  ASSERT_GE(lines.size(), 2);
  const auto pictureOn = [](const Rect& area, int order) {
    Object& canvas = Object::Create("Over");
    canvas.Add<Canvas>([&](Canvas& made) { made.order = order; });
    Object& picture = Object::Create("Picture", &canvas);
    const auto box = picture.Add<Box>();
    box->anchor = Anchor::BottomLeft;
    box->size = area.Size() / CanvasScale();
    picture.SetLocalPosition(area.Min() / CanvasScale());
    picture.Add<Image>()->color = kBlack;
    EXPECT_TRUE(ScreenRectOf(picture).Overlaps(area));
  };
  const Rect first = lines[0].onScreen, second = lines[1].onScreen;
  // A small mark in the middle of the first line, beyond the points at its ends and middle; a band behind the second.
  pictureOn(Rect::Around(first.Centre() + Vec2(first.width / 4, 0), {8, 4}), 100);
  pictureOn(second, 10);

  NarrationReading reading;
  for (int frame = 0; frame < kFramesPerSecond; ++frame, Step()) reading.Watch(1. / kFramesPerSecond);
  ASSERT_EQ(reading.narrations.size(), 1);
  const auto& read = reading.narrations.front().lines;
  ASSERT_GE(read.size(), 2);
  EXPECT_EQ(read[0].seconds, 0) << "under the mark";
  EXPECT_GE(read[1].seconds, 0.9) << "over the band";
}

// The montages fade their pictures to black and back while the voice goes on.
TEST_F(NarrationTest, TheWordsStandInTheBlackOfAFade) {
  Stage();
  const auto fading = Instantiate("Fading")->Get<Fading>();
  const auto reader = Find<SubtitleReader>();
  reader->ShowCustomSubtitles("A line of narration that runs as wide as the strip lets it, and on to a second one.",
                              20);
  StepSeconds(9);
  fading->ShowBlackScreen();
  NarrationReading reading;
  for (int frame = 0; frame < kFramesPerSecond; ++frame, Step()) reading.Watch(1. / kFramesPerSecond);
  ASSERT_EQ(reading.narrations.size(), 1);
  const auto& lines = reading.narrations.front().lines;
  ASSERT_GE(lines.size(), 2);
  EXPECT_THAT(lines, testing::Each(testing::Field(&NarrationReading::Line::seconds, testing::Ge(0.9))));
}

// The strip darkens a lit picture behind it so that its white words can be read; a line on its way out at the top is
// still on that shade until it has faded, and never over the lit picture above it.
class NarrationOverALitPicture : public NarrationTest {
 protected:
  HeadlessHost host{{640, 360}};
};

TEST_F(NarrationOverALitPicture, WordsStayOnTheirShadeUntilTheyHaveFaded) {
  Stage();
  Object& lit = Object::Create("Lit");
  lit.Add<Canvas>();
  Object::Create("Light", &lit).Add<Image>()->color = Color{0.9f, 0.9f, 0.8f, 1};
  const auto reader = Find<SubtitleReader>();
  reader->ShowCustomSubtitles(
      "A first line of narration, as wide as the strip lets it run, and on to a second.\n"
      "Then a third one, which follows the other two up and out of the strip.",
      6);
  const Ref<Text> words = reader->ScrollingText();
  const auto brightness = [](const Pixel& pixel) { return std::max({pixel.r, pixel.g, pixel.b}); };
  // A pixel of words that still shows differs this much from the picture beneath.
  constexpr int kShows = 64;
  int rowsSeen = 0;
  std::vector<std::string> bare;
  for (int frame = 0; frame < 13 * kFramesPerSecond && bare.empty(); frame += 3) {
    Step(3);
    if (!words->object.IsActive()) continue;
    const Texture with = host.Picture();
    words->SetEnabled(false);
    const Texture without = host.Picture();
    words->SetEnabled(true);
    const int litLevel = brightness(without.At(0, 0));
    for (int y = 0; y < with.Size().y; ++y) {
      int most = 0;
      for (int x = 0; x < with.Size().x; ++x) {
        const Pixel a = with.At(x, y), b = without.At(x, y);
        most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      }
      if (most < kShows) continue;
      ++rowsSeen;
      // The picture beneath, at the row's end, where no word reaches.
      const int beneath = brightness(without.At(0, y));
      if (beneath * 2 > litLevel)
        bare.push_back(fmt::format("at {:.2f} s, row {} of {}: words over {} of the lit picture's {}",
                                   frame / float(kFramesPerSecond), y, with.Size().y, beneath, litLevel));
    }
  }
  EXPECT_GT(rowsSeen, 0);
  EXPECT_THAT(bare, IsEmpty());
}

TEST_F(NarrationTest, NoMonologueLeavesAWordAloneOnTheLastLineOfAParagraph) {
  Stage();
  for (const auto& clip : Clips("epilog_", false)) {
    EXPECT_THAT(LoneWords(Read(audio->PlayVoiceover(clip))), IsEmpty()) << clip.Name();
  }
}

TEST_F(NarrationTest, NoLineOfTheEpilogueLeavesAWordAloneInItsStrip) {
  Stage("Epilog");
  for (const auto& clip : Clips("epilog_", true)) {
    EXPECT_THAT(LoneWords(Read(audio->PlayVoiceoverSchedule(VoiceoverSchedule().AddClip(clip)))), IsEmpty())
        << clip.Name();
  }
}

}  // namespace
}  // namespace sorvane
