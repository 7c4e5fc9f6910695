// The player's settings. Every savegame slot has its own; SettingsManager holds those in use.
#pragma once

#include "Game.h"

namespace sorvane {

// Groups the settings by topic into small structs with default values, so a default-constructed
// GameSettings is a complete set of defaults. Each group describes its fields, prints itself and
// compares by value, and the outer struct does the same by way of its groups.
struct GameSettings {
  struct LocaleSettings {
    std::string id = "en_US";

    static void Describe(Type<LocaleSettings>& type);
    std::string ToString() const;
    bool operator==(const LocaleSettings&) const = default;
  };

  struct DialogSettings {
    bool dialogTimer = true;
    bool coloredText = true;
    bool revealDialogTextOverTime = true;
    float textBrightness = 1;

    static void Describe(Type<DialogSettings>& type);
    std::string ToString() const;
    bool operator==(const DialogSettings&) const = default;
  };

  struct VideoSettings {
    // With the default factor of 6 the picture is 320 * 6 = 1920 by 180 * 6 = 1080.
    static constexpr int BaseResolutionWidth = 320;
    static constexpr int BaseResolutionHeight = 180;

    /// A multiple of the base resolution.
    int resolution = 6;
    bool fullscreen = true;
    bool cameraSway = true;
    bool particles = true;
    bool reflections = true;

    static void Describe(Type<VideoSettings>& type);
    std::string ToString() const;
    bool operator==(const VideoSettings&) const = default;
  };

  struct AudioSettings {
    // Separate from GameSettings::locale, so speech and text can be in different languages.
    LocaleSettings voiceoverLocale;
    float volumeMaster = 0.8f;
    float volumeMusic = 0.8f;
    float volumeSound = 0.8f;
    float volumeSpeech = 0.8f;
    bool monologSubtitles = true;

    static void Describe(Type<AudioSettings>& type);
    std::string ToString() const;
    bool operator==(const AudioSettings&) const = default;
  };

  struct ControlSettings {
    bool controllerVibration = true;

    static void Describe(Type<ControlSettings>& type);
    std::string ToString() const;
    bool operator==(const ControlSettings&) const = default;
  };

  LocaleSettings locale;
  DialogSettings dialog;
  VideoSettings video;
  AudioSettings audio;
  ControlSettings controls;

  static void Describe(Type<GameSettings>& type);
  /// For the log.
  std::string ToString() const;
  // Needs an operator== in each group: one group without it would make this one deleted. The
  // floats compare exactly, with no tolerance.
  bool operator==(const GameSettings&) const = default;
};

}  // namespace sorvane
