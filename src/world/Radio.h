// A radio. Once switched on, its programme runs on whether it is heard or not.
#pragma once

#include "audio/AudioAsset.h"
#include "world/Prop.h"

namespace sorvane {

class Radio : public Prop {
 public:
  static void Describe(Type<Radio>& type);

  bool PlayInteractAnimation() const override { return true; }
  void ActivateInteractable() override;
  /// Fades it out.
  void TurnOffRadio();

  Asset<AudioAsset> acMusicLoop;
  float fMusicVolume = 1;

 private:
  bool bIsPlaying = false;
  bool isAudible = false;
};

}  // namespace sorvane
