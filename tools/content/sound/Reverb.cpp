/*
 * Adds reverb and echo to a stereo mix from mono sends. AddReverb cuts the bass, blurs the sound
 * in a row of all-pass filters and feeds it to eight delay lines that pass their output on to each
 * other. AddEcho throws the sound to and fro between a left and a right line. Both need two
 * channels and a mix no shorter than the send.
 */
#include "sound/Reverb.h"

namespace content::sound {
namespace {

// A ring buffer. Out gives the oldest value, which the next Push overwrites, so a line must be
// read before it is pushed to.
class Delay {
 public:
  explicit Delay(std::size_t samples = 1) : line_(std::max<std::size_t>(samples, 1)) {}

  float Out() const { return line_[place_]; }
  void Push(float value) {
    line_[place_] = value + kDenormalGuard;
    if (++place_ == line_.size()) place_ = 0;
  }
  // Spreads a click in time while keeping all frequencies equally strong. With a feedback of 0.65,
  // a 1 comes out as -0.65 at once and as 1 - 0.65 * 0.65 = 0.58 after the delay.
  float AllPass(float input, float feedback) {
    const float delayed = Out();
    const float kept = input + feedback * delayed;
    Push(kept);
    return delayed - feedback * kept;
  }

 private:
  std::vector<float> line_;
  std::size_t place_ = 0;
};

// Primes, so that no two lines ring together.
constexpr std::array kLineSamples{1087, 1283, 1511, 1801, 2053, 2371, 2699, 3001};
constexpr std::array kDiffuserSamples{113, 173, 281, 419};
constexpr float kDiffusion = 0.65f;
constexpr float kTrebleKept = 0.55f;
constexpr float kLowestHz = 160;
constexpr float kEchoFeedback = 0.45f;

}  // namespace

void AddReverb(const std::vector<float>& send, float decaySeconds, Signal& mix) {
  constexpr std::size_t kLines = kLineSamples.size();
  std::vector<Delay> lines(kLineSamples.begin(), kLineSamples.end());
  std::vector<Delay> diffusers(kDiffuserSamples.begin(), kDiffuserSamples.end());
  std::array<float, kLines> gains{}, damped{};
  for (std::size_t k = 0; k < kLines; ++k) {
    // Longer lines lose more in each pass, so all of them fall by 60 dB in the decay time: a line
    // a tenth as long as the decay loses 6 dB. The root makes up for the mixing below, which
    // multiplies the energy by the number of lines. The decay must be above 0.
    gains[k] = FromDecibels(-60.f * kLineSamples[k] / kSampleRate / decaySeconds) / std::sqrt(float{kLines});
  }
  Filter bassCut;
  bassCut.Tune(kLowestHz, 0.7f);

  for (std::size_t i = 0; i < send.size(); ++i) {
    float input = bassCut.Run(send[i] + kDenormalGuard).high;
    for (Delay& diffuser : diffusers) input = diffuser.AllPass(input, kDiffusion);
    std::array<float, kLines> taps;
    for (std::size_t k = 0; k < kLines; ++k) {
      // A low-pass filter within the loop, so that treble dies away faster than bass with every
      // pass.
      damped[k] += kTrebleKept * (lines[k].Out() - damped[k]);
      taps[k] = damped[k] * gains[k];
    }
    // Even lines go left and odd ones right, which makes the two sides differ.
    mix.channels[0][i] += taps[0] - taps[2] + taps[4] - taps[6];
    mix.channels[1][i] += taps[1] - taps[3] + taps[5] - taps[7];
    // A Hadamard matrix: every line feeds every other, and no energy is gained or lost.
    for (std::size_t half = 1; half < kLines; half *= 2) {
      for (std::size_t k = 0; k < kLines; ++k) {
        // This line is the second of a pair that has already been mixed. For a half of 2 the pairs
        // are 0 and 2, 1 and 3, 4 and 6, 5 and 7.
        if (k & half) continue;
        const float first = taps[k], second = taps[k + half];
        taps[k] = first + second;
        taps[k + half] = first - second;
      }
    }
    for (std::size_t k = 0; k < kLines; ++k) lines[k].Push(taps[k] + (k % 3 == 0 ? -input : input));
  }
}

void AddEcho(const std::vector<float>& send, float delaySeconds, Signal& mix) {
  Delay left(ToSamples(delaySeconds)), right(ToSamples(delaySeconds));
  float dulled = 0;
  for (std::size_t i = 0; i < send.size(); ++i) {
    // Both are read before either push, since each line is fed from the other.
    const float fromLeft = left.Out(), fromRight = right.Out();
    mix.channels[0][i] += fromLeft;
    mix.channels[1][i] += fromRight;
    // A low-pass filter on the way into the left line, so that later echoes sound duller. A click
    // is heard left after one delay, right after two at 0.45 of that, then left again after three.
    dulled += 0.35f * (send[i] + kEchoFeedback * fromRight - dulled);
    left.Push(dulled);
    right.Push(kEchoFeedback * fromLeft);
  }
}

}  // namespace content::sound
