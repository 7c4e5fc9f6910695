/*
 * Turns the sound sources into asset data at once and into audio clips through queued jobs.
 * CompileSounds reads each block's score and sets intros aside under the name of their loop, so
 * that QueueJob can render a loop and its intros in one job. AddVoiceoverBeds queues copies of one
 * model sound at the wanted lengths through the same QueueJob.
 */
#include "sound/SoundStage.h"

#include <nlohmann/json.hpp>

#include "sound/Mixdown.h"
#include "sound/Ogg.h"
#include "sound/ScoreReader.h"

namespace content {
namespace {

using namespace sound;

// The first take has the plain name, and the second is NAME.2.
std::string ClipName(const Score& score, int take) {
  return take == 0 ? score.name : fmt::format("{}.{}", score.name, take + 1);
}

std::string FileName(std::string_view clip) { return fmt::format("sounds/{}.ogg", clip); }

std::string AssetOf(const Score& score) {
  // In the order of Kind.
  constexpr std::string_view kGroups[] = {"Music", "Music", "Ambiance", "Sound", "Ui", "Speech"};
  nlohmann::json asset = {
      {"temporaryAudioSourceTemplate", fmt::format("{} One-Shot", kGroups[static_cast<int>(score.kind)])},
      {"loop", score.loops},
      {"bypassReverbZones", score.kind != Kind::Effect},
      {"ignoreListenerPause", score.kind == Kind::Ui},
  };
  for (int take = 0; take < score.takes; ++take) asset["audioClips"].push_back(ClipName(score, take));
  // Whatever has a tune stays in tune, and layers stay in step.
  if (score.kind != Kind::Effect) asset["volumeModulationAmount"] = asset["pitchModulationAmount"] = 0;
  return nlohmann::json{{"source", score.where.Text()}, {"fields", asset}}.dump();
}

/// An intro ends on its loop's last moments, so the two are rendered together.
void QueueJob(Build& build, const Score& score, const std::vector<Score>& intros) {
  // The recipe holds the text of the blocks looked up as well, so an edit to a shared patch
  // changes the key of the sounds that use it.
  CacheKey key("sound");
  key.Add(score.name).Add(score.recipe);
  for (const Score& intro : intros) key.Add(intro.name).Add(intro.recipe);
  // Score and intros are captured by value, because a caller may pass temporaries that are gone
  // when the job runs.
  build.Job(key, [score, intros](Output& out) {
    // Until it is rendered, its clips are failed ones: what names them is not told that they are missing.
    out.Fail(Made::Sound, score.name);
    for (const Score& intro : intros) out.Fail(Made::Sound, intro.name);
    const auto encode = [&](const Signal& take) { return score.loops ? EncodeOggWithoutSeam(take) : EncodeOgg(take); };
    const Signal first = Render(score);
    out.Add(FileName(score.name), encode(first));
    for (int take = 1; take < score.takes; ++take)
      out.Add(FileName(ClipName(score, take)), encode(Render(score, take)));
    for (const Score& intro : intros) {
      Signal signal = Render(intro);
      LeadInto(signal, first);
      // Decoded from the file just added, since lossy coding changes the samples and the intro has
      // to meet the loop as it will be played. The loop's clip must therefore be added before
      // this.
      const Signal loopAsHeard = DecodeOgg(out.files.at(FileName(score.name)));
      out.Add(FileName(intro.name), EncodeOggWithoutSeam(signal, &loopAsHeard));
    }
    // Reached only if nothing above threw, so a job that breaks off does not clear its marks.
    out.failed.clear();
  });
}

}  // namespace

void CompileSounds(Build& build) {
  const auto blocks = ReadBlocks(build.Sources("sounds", ".snd"), build.output);
  std::vector<Score> scores;
  std::map<std::string, std::vector<Score>> introsByLoop;
  for (const Block& block : blocks.entries) {
    // A block without a score also counts as a success here; only one that failed goes on to be
    // marked below.
    if (build.output.Try([&] {
          auto score = ReadScore(block, blocks);
          if (!score) return;
          build.output.Add(fmt::format("data/{}.json", score->name), AssetOf(*score));
          (score->into.empty() ? scores : introsByLoop[score->into]).push_back(std::move(*score));
        })) {
      continue;
    }
    build.output.Fail(Made::Sound, block.key);
  }
  // Queues the longest sounds first; those of equal length keep their order.
  std::ranges::stable_sort(scores, std::greater(), &Score::seconds);
  for (const Score& score : scores) {
    // Extract takes the intros out of the map. What remains after this loop has named a sound that
    // is missing or does not loop, and is reported below.
    const auto intros = score.loops ? introsByLoop.extract(score.name) : decltype(introsByLoop)::node_type();
    QueueJob(build, score, intros ? intros.mapped() : std::vector<Score>());
  }
  for (const auto& [loop, intros] : introsByLoop) {
    build.output.Error(intros.front().where, fmt::format("there is no loop '{}' to run into", loop));
  }
}

std::vector<std::string> AddVoiceoverBeds(Build& build, std::span<const double> seconds) {
  auto blocks = ReadBlocks(build.Sources("sounds", ".snd"), build.output);
  const Block* model = blocks.Find("voice-bed");
  if (!model && !seconds.empty()) throw Mistake({"content/sounds"}, "voice-overs need a sound called voice-bed");
  std::vector<std::string> names;
  for (const double wanted : seconds) {
    // Rounds up to half a second, but to no less than one: 3.2 becomes ceil(6.4) / 2 = 3.5, and
    // 0.3 becomes 1.0.
    const double rounded = std::max(std::ceil(wanted * 2), 2.0) / 2;
    const std::string name = fmt::format("voice-bed-{:.1f}", rounded);
    // Equal lengths share one clip, yet the name is still added for each, so the answer matches
    // `seconds` index by index.
    if (std::ranges::count(names, name) == 0) {
      Block bed = *model;
      bed.key = name;
      // Only the option changes, not the head's text that goes into the recipe. The name with the
      // length in it is what gives each bed its own cache key.
      bed.head.options["len"] = fmt::to_string(rounded);
      QueueJob(build, ReadScore(bed, blocks).value(), {});
    }
    names.push_back(name);
  }
  return names;
}

}  // namespace content
