// The opening credits: a layout whose parts the directors fade in and out. The end credits share its fader.
#pragma once

#include "Game.h"

namespace engine {
class Button;
class Graphic;
class Image;
class Text;
}  // namespace engine

namespace sorvane {

class ISceneDirector;
class LocalizedUiText;

/// Fades by a fixed step a frame. A new fade of a graphic stops its old one: two opposite fades would each undo the
/// other's last step, and neither would ever end.
class CreditsFader : public Component {
 protected:
  void Fade(const Ref<Graphic>& graphic, float step);

 private:
  static Routine StepAlpha(Ref<Graphic> graphic, float step);

  std::map<std::uint64_t, RoutineHandle> fades;
};

/// Outlives scene loads until a story scene beyond the opening has loaded.
class Credits : public CreditsFader {
 public:
  static void Describe(Type<Credits>& type);

  void FadeInIndividualCredits(const Ref<Graphic>& graphic) { Fade(graphic, kStep); }
  void FadeOutIndividualCredits(const Ref<Graphic>& graphic) { Fade(graphic, -kStep); }

  Ref<Object> goMusicCredits, goSFXCredits, goProgrammingCredits, goArtCredits, goStoryCredits, goVOCredits,
      goShaderCredits, goAdditionalArtCredits, goInternsCredits, goLocaCredits;
  Ref<Object> goSorvaneLogo, goQuorvelLogo, goOrleskLogo;
  Ref<Graphic> musicCreditsName, musicCreditsPeople, sfxCreditsName, sfxCreditsPeople, programmingCreditsName,
      programmingCreditsPeople, artCreditsName, artCreditsPeople, storyCreditsName, storyCreditsPeople, voCreditsName,
      voCreditsPeople, voCreditsRoles, shaderCreditsName, shaderCreditsPeople, additionalArtCreditsName,
      additionalArtCreditsPeople, internsCreditsName, internsCreditsPeople, locaCreditsName, locaCreditsPeople;
  Ref<Graphic> quorvelLogoText, quorvelLogoImage, orleskLogoTextTop, orleskLogoTextBottom, orleskLogoImage,
      sorvaneLogoImage;

 private:
  static constexpr float kStep = 0.025f;

  void OnCreated() override;
};

}  // namespace sorvane
