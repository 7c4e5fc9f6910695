/*
 * Keeps clips and pauses in the order in which they were added. Duration and subtitles are worked
 * out by walking the queue unchanged, while Poll shortens it from the front.
 */
#include "dialogs/VoiceoverSchedule.h"

#include "dialogs/SubtitleReader.h"

namespace sorvane {

VoiceoverSchedule& VoiceoverSchedule::AddClip(Asset<VoiceoverAsset> clip) {
  items.emplace_back(std::move(clip));
  return *this;
}

VoiceoverSchedule& VoiceoverSchedule::AddPause() {
  items.emplace_back(VoiceoverSchedulePause{});
  return *this;
}

VoiceoverScheduleItem VoiceoverSchedule::Poll() {
  // Copied first, because pop_front destroys the element.
  VoiceoverScheduleItem first = items.at(0);
  items.pop_front();
  return first;
}

float VoiceoverSchedule::TotalDuration() const {
  float total = 0;
  for (const auto& item : items) {
    const auto* clip = std::get_if<Asset<VoiceoverAsset>>(&item);
    total += clip ? (*clip)->Duration() : VoiceoverSchedulePause::Duration();
  }
  return total;
}

std::string VoiceoverSchedule::BuildSubtitles(const SubtitleReader& reader) const {
  std::string text;
  bool afterClip = false;
  for (const auto& item : items) {
    const auto* clip = std::get_if<Asset<VoiceoverAsset>>(&item);
    // Only between two neighbouring clips: A, B, pause, C becomes "A B", a line break, then "C".
    if (clip && afterClip) text += ' ';
    text += clip ? reader.ReturnSubtitles(**clip) : "\n";
    afterClip = clip != nullptr;
  }
  return text;
}

}  // namespace sorvane
