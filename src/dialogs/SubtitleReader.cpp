/*
 * Scrolls one text upwards through a masked strip, timed so that a voice can begin after a
 * lead-in. Both ways of showing text keep one order: stop what runs, wake the strip, fill the
 * text, start again. StartScroll then runs two routines side by side, the scroll and a lead-in
 * that ends when the voice is due. Hiding fades the strip by its alpha; the end of the fade or of
 * the scroll switches it off.
 */
#include "dialogs/SubtitleReader.h"

#include "dialogs/VoiceoverAsset.h"
#include "engine/core/Xml.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedUiText.h"
#include "persistence/SettingsManager.h"
#include "utility/Interpolation.h"

namespace sorvane {
namespace {

constexpr float kFadeOutDuration = 0.2f;
constexpr float kLeadIn = 2;
constexpr float kTail = 3;
/// Beside the words of a narrowed strip, so that the outline of a line that fills their width is not clipped.
constexpr float kSideRoom = 4;

}  // namespace

void SubtitleReader::Describe(Type<SubtitleReader>& type) {
  type.Field("subtitlesMask", &SubtitleReader::subtitlesMask);
  type.Field("txtSubtitles", &SubtitleReader::txtSubtitles);
  type.Field("customSubtitles", &SubtitleReader::customSubtitles);
  type.Field("subtitlesXml", &SubtitleReader::subtitlesXml);
}

// Missing settings count as subtitles switched on, which gives 2 + 3 = 5 seconds.
float SubtitleReader::VoiceoverExtraTime() {
  const auto settings = SettingsManager::CurrentSettings();
  return !settings || settings->audio.monologSubtitles ? kLeadIn + kTail : 0;
}

void SubtitleReader::OnCreated() {
  if (const auto xml = Content::Current().Read(subtitlesXml)) xmlSubtitles = DeserializeFromXml<XmlSubtitles>(*xml);
  authoredMargin_ = subtitlesMask->object.Get<Box>()->margin;
  Input::OnDeviceChanged.Subscribe(this, [this](InputDevice) { FitStripToDevice(); });
  FitStripToDevice();
}

// Begins from the authored margins each time, so that leaving touch restores them. With a parent
// 1000 wide and a text box of 600, the words need 608, and margins 0 and 2 become at least (1000 -
// 608) / 2 = 196.
void SubtitleReader::FitStripToDevice() {
  const auto strip = subtitlesMask->object.Get<Box>();
  strip->margin = authoredMargin_;
  if (Input::Current().LastDevice() != InputDevice::Touch) return;
  const float words = txtSubtitles->object.Get<Box>()->size.x + 2 * kSideRoom;
  const float side = std::max(0.f, (SizeOf(*subtitlesMask->object.Parent()).x - words) / 2);
  strip->margin[0] = std::max(strip->margin[0], side);
  strip->margin[2] = std::max(strip->margin[2], side);
}

void SubtitleReader::ShowSubtitles(const VoiceoverAsset& asset) {
  ShowSubtitles(asset.subtitleScene, asset.subtitleClip, asset.Duration());
}

void SubtitleReader::ShowSubtitles(std::string_view sceneId, std::string_view clipId, float duration) {
  StopScroll();
  const std::string& strRefId = xmlSubtitles.GetClip(sceneId, clipId).lsref;
  // The text has to be awake before it can be filled and measured.
  subtitlesMask->object.SetActive(true);
  txtSubtitles->UpdateText(strRefId);
  StartScroll(duration);
}

void SubtitleReader::ShowCustomSubtitles(std::string text, float duration) {
  StopScroll();
  subtitlesMask->object.SetActive(true);
  // Or a change of language would bring the last clip's words back.
  txtSubtitles->ClearText();
  txtSubtitles->UpdateFont();
  customSubtitles->text = std::move(text);
  StartScroll(duration);
}

void SubtitleReader::HideSubtitles() {
  // Stays set after a scroll has run out, until StopScroll clears it; a second call therefore does
  // not restart the fade.
  if (!waitforScrolling) return;
  // Has to come before the fade, since it stops all routines of this component.
  StopScroll();
  HideSubtitleText();
}

void SubtitleReader::HideSubtitleText() { StartRoutine(FadeOut()); }

std::string SubtitleReader::ReturnSubtitles(const VoiceoverAsset& asset) const {
  return Find<LocalizationManager>()
      ->GetString(xmlSubtitles.GetClip(asset.subtitleScene, asset.subtitleClip).lsref)
      .formattedText;
}

void SubtitleReader::StopScroll() {
  WaitForSubtitles().Abort();
  waitforScrolling.reset();
  std::exchange(waitForVoiceoverEntry, {}).Abort();
  // Ends a running fade too, which would otherwise switch off the strip under the next text.
  StopAllRoutines();
}

void SubtitleReader::StartScroll(float duration) {
  // A fade that was cut short leaves it below 1.
  subtitlesMask->alpha = 1;
  waitforScrolling = AwaitableRoutine::Start(this, Scroll(kLeadIn + duration + kTail));
  waitForVoiceoverEntry = AwaitableRoutine::Start(this, LeadIn());
}

// With a strip 100 high and a text 300 high, y runs from -100 to 300 in the given time, so a
// longer text scrolls faster for the same duration.
Routine SubtitleReader::Scroll(float seconds) {
  const Ref<Object> text = txtSubtitles->object;
  const float below = -SizeOf(subtitlesMask->object).y;
  const float above = text->Get<Text>()->PreferredHeight();
  co_await Interpolation1().LerpWithDuration(above, seconds).Apply(below, [text](float y) {
    text->SetLocalPosition({text->LocalPosition().x, y});
  });
  waitForVoiceoverEntry = {};
  subtitlesMask->object.SetActive(false);
}

Routine SubtitleReader::LeadIn() { co_await Seconds(kLeadIn); }

Routine SubtitleReader::FadeOut() {
  co_await Interpolation1().LerpWithDuration(0, kFadeOutDuration).Apply(subtitlesMask->alpha, [this](float alpha) {
    subtitlesMask->alpha = alpha;
  });
  subtitlesMask->object.SetActive(false);
  // Restored only once the strip is off, so that the words do not flash up again.
  subtitlesMask->alpha = 1;
}

Ref<Text> SubtitleReader::ScrollingText() const { return txtSubtitles->object.Get<Text>(); }

bool SubtitleReader::IsShowing() const { return subtitlesMask && subtitlesMask->object.IsActive(); }

}  // namespace sorvane
