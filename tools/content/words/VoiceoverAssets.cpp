/*
 * Gives each voice-over a data asset and an entry in one pack for the locale. The reading times
 * are gathered first, because one call asks for all the beds; the loop then joins bed, asset and
 * pack entry, and the filled pack is written last.
 */
#include "words/VoiceoverAssets.h"

#include <nlohmann/json.hpp>

#include "dialogs/SubtitleReader.h"
#include "engine/core/Strings.h"
#include "sound/SoundStage.h"

namespace content {
namespace {

void AddData(Build& build, std::string_view name, nlohmann::json fields) {
  build.output.Add(engine::DataFileName(name), nlohmann::json{{"fields", std::move(fields)}}.dump());
}

}  // namespace

void CompileVoiceoverAssets(Build& build, const Script& script) {
  const std::vector<Voiceover>& voiceovers = script.voiceovers.entries;
  std::vector<double> seconds;
  for (const Voiceover& each : voiceovers)
    seconds.push_back(engine::CountCharacters(each.text) / sorvane::SubtitleReader::kReadingPace);
  // `beds[i]` is taken for `voiceovers[i]` below, so the times must keep the order of the entries,
  // with none left out.
  const std::vector<std::string> beds = AddVoiceoverBeds(build, seconds);

  nlohmann::json pack{{"locale", kLocale}};
  for (std::size_t i = 0; i < voiceovers.size(); ++i) {
    const std::string name = "voice/" + voiceovers[i].key;
    AddData(build, name,
            {{"audioClips", beds[i]},
             {"temporaryAudioSourceTemplate", "Speech One-Shot"},
             {"volumeModulationAmount", 0},
             {"pitchModulationAmount", 0},
             {"bypassReverbZones", true},
             {"subtitleScene", voiceovers[i].scene},
             {"subtitleClip", voiceovers[i].key}});
    // The pack leads from the bare key to the asset, as from `hello` to `voice/hello`.
    pack[voiceovers[i].key] = name;
  }
  AddData(build, fmt::format("Voiceovers {}", kLocale), std::move(pack));
}

}  // namespace content
