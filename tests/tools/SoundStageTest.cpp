/*
 * Checks the sound compiler by listening to what it makes: short scores are compiled in memory,
 * decoded from Ogg and measured for length, pitch and seams. Sources go into a Build, jobs are
 * added to it and RunJobs carries them out, so the output is read only after that. The last test
 * does the same with the game's own content and holds each sound to limits for peak, seam and
 * loudness.
 */
#include "sound/SoundStage.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "sound/Meter.h"
#include "sound/Mixdown.h"
#include "sound/Ogg.h"
#include "sound/ScoreReader.h"

namespace content::sound {
namespace {

Output Compile(std::string text) {
  Build build({{.name = "sounds/test.snd", .path = "test.snd", .text = std::move(text)}});
  CompileSounds(build);
  build.RunJobs();
  return build.output;
}

/// From the upward zero crossings of a stretch.
double Frequency(const std::vector<float>& samples, double from, double to) {
  // Assumes one upward crossing in each period, as a plain tone has. The stretch must hold two
  // crossings or more and end before the last sample, since the loop also reads the sample after
  // i.
  std::vector<double> crossings;
  for (std::size_t i = ToSamples(from); i < ToSamples(to); ++i) {
    // The crossing is placed between the samples on a straight line: -1 followed by 3 crosses a
    // quarter of the way.
    if (samples[i] < 0 && samples[i + 1] >= 0) crossings.push_back(i + samples[i] / (samples[i] - samples[i + 1]));
  }
  // The first crossing only opens the first period, so n crossings span n - 1 periods.
  return (crossings.size() - 1) * kSampleRate / (crossings.back() - crossings.front());
}

TEST(SoundStage, AFigureFollowsItsChordsInTuneAndInTime) {
  // At tempo 120 a beat is half a second and the bar two seconds. Notes count from 0 within the
  // chord: 2 is a4, 440 Hz, and 0+12 is a2 raised by twelve semitones, 220 Hz. From beat 2, at one
  // second, the second chord holds, whose note 1, f#4, is raised an octave to 740 Hz.
  const Output output = Compile(
      "notes chords a2,e4,a4:2 d3,f#4,a4 # the bass comes first\n"
      "part figure; sine 2:1 0+12 r=.01\n"
      "music test tempo=120 bars=1 on=chords room=0\n"
      "  use figure to=2; pluck 1:2 from=2 oct=1 lp=700 r=.01");
  ASSERT_THAT(output.problems, testing::IsEmpty());
  const Signal signal = DecodeOgg(output.files.at("sounds/test.ogg"));
  EXPECT_EQ(signal.Size(), ToSamples(2));
  EXPECT_NEAR(Frequency(signal.channels[0], 0.1, 0.4), 440, 0.5);
  EXPECT_NEAR(Frequency(signal.channels[0], 0.6, 0.9), 220, 0.5);
  EXPECT_NEAR(Frequency(signal.channels[0], 1.3, 1.6), 740, 1);
}

TEST(SoundStage, TwoBuildsGiveTheSameBytesAndTwoTakesDoNot) {
  const std::string text = "effect step takes=2; noise d=.5";
  const Files files = Compile(text).files;
  // Comparing inside EXPECT_TRUE keeps a failure from printing whole sound files.
  EXPECT_TRUE(files == Compile(text).files);
  EXPECT_TRUE(files.at("sounds/step.ogg") != files.at("sounds/step.2.ogg"));
  EXPECT_EQ(nlohmann::json::parse(files.at("data/step.json"))["fields"]["audioClips"],
            nlohmann::json({"step", "step.2"}));
}

TEST(SoundStage, AMistakeIsNamedWithItsLine) {
  const std::pair<std::string, std::string> kCases[] = {
      {"effect a\n  sine lpp=3", "did you mean 'lp'"},   {"effect a\n  sine h4:1", "'h4:1' is neither"},
      {"effect a\n  sine c4:0", "'c4:0' is neither"},    {"effect a\n  sine 1 2", "need a harmony"},
      {"effect a\n  tuba", "nothing is called 'tuba'"},  {"effect a\n  sine d=long", "needs a number"},
      {"effect a; use b\npart b; use b", "uses itself"}, {"\nmusic a into=b; sine", "no loop 'b'"},
      {"\neffect a len=-1; sine", "lasts at most"},      {"\neffect a", "silent"},
  };
  for (const auto& [text, message] : kCases) {
    const Output output = Compile(text);
    // Stops the test here if there is no problem, since begin() is read next.
    ASSERT_EQ(output.problems.size(), 1) << text;
    EXPECT_EQ(output.problems.begin()->where.line, 2) << text;
    EXPECT_THAT(output.problems.begin()->message, testing::HasSubstr(message));
  }
}

TEST(SoundStage, AVoiceoverBedLastsAsLongAsAskedToTheHalfSecond) {
  Build build({{.name = "sounds/test.snd", .text = "voice voice-bed; noise"}});
  // Lengths are rounded up, so 2.2 becomes 2.5 and both requests share one bed.
  const auto names = AddVoiceoverBeds(build, std::vector{2.2, 2.5});
  build.RunJobs();
  EXPECT_EQ(names[0], names[1]);
  EXPECT_EQ(DecodeOgg(build.output.files.at("sounds/" + names[0] + ".ogg")).Size(), ToSamples(2.5));
}

TEST(Meter, ALoopThatIsCutShortHasASeam) {
  // Two seconds of 100 Hz are 200 whole periods, so the end meets the beginning until samples are
  // cut off.
  Signal signal = DecodeOgg(Compile("ambience hum len=2; sine hz=100").files.at("sounds/hum.ogg"));
  EXPECT_LT(Measure(signal).seam, kAudibleSeam);
  for (auto& channel : signal.channels) channel.resize(channel.size() - 80);
  EXPECT_GT(Measure(signal).seam, kAudibleSeam);
}

TEST(GameSounds, NoneClipsNoSeamClicksAndTheMusicIsEven) {
  const std::filesystem::path folder = SORVANE_TESTS_DIR "/../content";
  Build build(ReadSources({&folder, 1}), SORVANE_BUILD_DIR "/content-cache");
  CompileSounds(build);
  build.RunJobs();
  const auto decode = [&](const std::string& name) {
    return DecodeOgg(build.output.files.at("sounds/" + name + ".ogg"));
  };

  const auto blocks = ReadBlocks(build.Sources("sounds", ".snd"), build.output);
  ASSERT_THAT(build.output.problems, testing::IsEmpty());
  for (const Block& block : blocks.entries) {
    const auto score = ReadScore(block, blocks);
    // A block that gives no score is passed over.
    if (!score) continue;
    SCOPED_TRACE(score->name);
    const Signal signal = decode(score->name);
    const Measures measures = Measure(signal);
    EXPECT_LT(measures.peak, 1);
    if (score->loops) EXPECT_LT(measures.seam, kAudibleSeam);
    // A piece that leads into a loop must also join the loop's beginning without a click.
    if (!score->into.empty()) EXPECT_LT(Seam(signal, decode(score->into)), kAudibleSeam);
    // Each piece of music is held to the same target, so two of them differ by 3 at most.
    if (score->kind == Kind::Music) EXPECT_NEAR(measures.loudness, StandardLoudness(Kind::Music, true) - 1, 1.5);
  }
}

}  // namespace
}  // namespace content::sound
