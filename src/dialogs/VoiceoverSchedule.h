// Several clips of a monologue, with pauses between them, that play as one narration under one subtitle text.
#pragma once

#include <deque>
#include <variant>

#include "dialogs/VoiceoverAsset.h"

namespace sorvane {

class SubtitleReader;

struct VoiceoverSchedulePause {
  static constexpr float Duration() { return 0.3f; }
};

using VoiceoverScheduleItem = std::variant<Asset<VoiceoverAsset>, VoiceoverSchedulePause>;

/// Playing empties it, so ask for its duration and subtitles first.
class VoiceoverSchedule {
 public:
  VoiceoverSchedule& AddClip(Asset<VoiceoverAsset> clip);
  VoiceoverSchedule& AddPause();

  int Count() const { return static_cast<int>(items.size()); }
  /// Takes the first item off; throws std::out_of_range if there is none.
  VoiceoverScheduleItem Poll();
  float TotalDuration() const;
  /// Clips are joined by a space, and every pause is a line break.
  std::string BuildSubtitles(const SubtitleReader& reader) const;

  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }

 private:
  std::deque<VoiceoverScheduleItem> items;
};

}  // namespace sorvane
