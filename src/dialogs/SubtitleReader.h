// Scrolls the words of a monologue upwards through a masked strip, from two seconds before its voice begins until three
// seconds after it ends.
#pragma once

#include "dialogs/XmlSubtitles.h"
#include "engine/ui/Box.h"
#include "utility/AwaitableRoutine.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace sorvane {

class LocalizedUiText;
struct VoiceoverAsset;

class SubtitleReader : public Component {
 public:
  static void Describe(Type<SubtitleReader>& type);

  /// Characters a second at which a player reads: a monologue's sound is as long as its words take at this pace.
  static constexpr double kReadingPace = 15;

  /// How much longer a monologue takes than its clips: 0 if the player has switched subtitles off.
  static float VoiceoverExtraTime();

  void ShowSubtitles(const VoiceoverAsset& asset);
  /// Throws std::out_of_range for a clip that the subtitle file lacks.
  void ShowSubtitles(std::string_view sceneId, std::string_view clipId, float duration);
  void ShowCustomSubtitles(std::string text, float duration);
  /// Ends the scroll and fades the strip out.
  void HideSubtitles();
  /// Fades the strip out; the scroll goes on unseen, so those who wait for it keep their timing.
  void HideSubtitleText();

  std::string ReturnSubtitles(const VoiceoverAsset& asset) const;
  /// While its strip is up, scrolling or fading out.
  bool IsShowing() const;
  /// What scrolls through the strip.
  Ref<Text> ScrollingText() const;
  AwaitableRoutine WaitForSubtitles() const { return waitforScrolling.value_or(AwaitableRoutine()); }
  /// Finishes when the voice is to begin.
  AwaitableRoutine WaitForVoiceoverEntry() const { return waitForVoiceoverEntry; }

 private:
  void OnCreated() override;
  /// On touch the thumbs' controls take the lower corners of the screen, so the strip keeps to its words between them.
  void FitStripToDevice();
  void StopScroll();
  void StartScroll(float duration);
  Routine Scroll(float seconds);
  Routine LeadIn();
  Routine FadeOut();

  Ref<CanvasGroup> subtitlesMask;
  Ref<LocalizedUiText> txtSubtitles;
  Ref<Text> customSubtitles;
  /// The name of the subtitle file.
  std::string subtitlesXml = "subtitles.xml";

  XmlSubtitles xmlSubtitles;
  /// The strip's margins as laid out, for keyboard and gamepad.
  Insets authoredMargin_{};
  std::optional<AwaitableRoutine> waitforScrolling;
  AwaitableRoutine waitForVoiceoverEntry;
};

}  // namespace sorvane
