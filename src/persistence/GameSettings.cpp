/*
 * Each settings group has two halves here: Describe pairs a name with each member for the Type
 * machinery, and ToString renders the group as indented text. GameSettings joins the groups, as
 * fields under one XML root in Describe and as titled blocks in ToString. Neither half is derived
 * from the other, so a new setting has to be entered in both.
 */
#include "persistence/GameSettings.h"

namespace sorvane {
namespace {

// The indent and the closing line break are part of the result, so the ToString methods can join
// lines by plain concatenation.
std::string Line(std::string_view name, const auto& value) { return fmt::format("  {} = {}\n", name, value); }
// An exact match on bool wins over the template, while ints, floats and strings go to the
// template. Passing the word on as a string_view selects the template too, so the call ends there.
std::string Line(std::string_view name, bool value) { return Line(name, std::string_view(value ? "True" : "False")); }

}  // namespace

// The name is a string of its own: renaming the member does not change it.
void GameSettings::LocaleSettings::Describe(Type<LocaleSettings>& type) { type.Field("id", &LocaleSettings::id); }

std::string GameSettings::LocaleSettings::ToString() const { return Line("id", id); }

void GameSettings::DialogSettings::Describe(Type<DialogSettings>& type) {
  type.Field("dialogTimer", &DialogSettings::dialogTimer);
  type.Field("coloredText", &DialogSettings::coloredText);
  type.Field("revealDialogTextOverTime", &DialogSettings::revealDialogTextOverTime);
  type.Field("textBrightness", &DialogSettings::textBrightness);
}

std::string GameSettings::DialogSettings::ToString() const {
  return Line("dialogTimer", dialogTimer) + Line("coloredText", coloredText) +
         Line("revealDialogTextOverTime", revealDialogTextOverTime) + Line("textBrightness", textBrightness);
}

void GameSettings::VideoSettings::Describe(Type<VideoSettings>& type) {
  type.Field("resolution", &VideoSettings::resolution);
  type.Field("fullscreen", &VideoSettings::fullscreen);
  type.Field("cameraSway", &VideoSettings::cameraSway);
  type.Field("particles", &VideoSettings::particles);
  type.Field("reflections", &VideoSettings::reflections);
}

std::string GameSettings::VideoSettings::ToString() const {
  return Line("resolution", resolution) + Line("fullscreen", fullscreen) + Line("cameraSway", cameraSway) +
         Line("particles", particles) + Line("reflections", reflections);
}

void GameSettings::AudioSettings::Describe(Type<AudioSettings>& type) {
  type.Field("voiceoverLocale", &AudioSettings::voiceoverLocale);
  type.Field("volumeMaster", &AudioSettings::volumeMaster);
  type.Field("volumeMusic", &AudioSettings::volumeMusic);
  type.Field("volumeSound", &AudioSettings::volumeSound);
  type.Field("volumeSpeech", &AudioSettings::volumeSpeech);
  type.Field("monologSubtitles", &AudioSettings::monologSubtitles);
}

std::string GameSettings::AudioSettings::ToString() const {
  // The label of the voice-over locale differs from its field name in Describe, so a search for
  // one does not find the other.
  return Line("volumeMaster", volumeMaster) + Line("volumeMusic", volumeMusic) + Line("volumeSound", volumeSound) +
         Line("volumeSpeech", volumeSpeech) + Line("voiceOverLanguage", voiceoverLocale.ToString()) +
         Line("monologSubtitles", monologSubtitles);
}

void GameSettings::ControlSettings::Describe(Type<ControlSettings>& type) {
  type.Field("controllerVibration", &ControlSettings::controllerVibration);
}

std::string GameSettings::ControlSettings::ToString() const { return Line("controllerVibration", controllerVibration); }

void GameSettings::Describe(Type<GameSettings>& type) {
  // Only the whole record names a root; the groups are fields below it.
  type.XmlRoot("settings");
  type.Field("locale", &GameSettings::locale);
  type.Field("dialog", &GameSettings::dialog);
  type.Field("video", &GameSettings::video);
  type.Field("audio", &GameSettings::audio);
  type.Field("controls", &GameSettings::controls);
}

std::string GameSettings::ToString() const {
  // Each group's text already ends in a line break, so the one after each placeholder leaves a
  // blank line between groups.
  return fmt::format(
      "Locale settings:\n{}\nDialog settings:\n{}\nVideo settings:\n{}\nAudio settings:\n{}\nControl settings:\n{}\n",
      locale.ToString(), dialog.ToString(), video.ToString(), audio.ToString(), controls.ToString());
}

}  // namespace sorvane
