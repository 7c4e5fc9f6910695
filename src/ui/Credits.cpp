/*
 * Fades graphics with one coroutine each and removes the credits once the story has moved on. Fade
 * keeps the running routine of a graphic in a map under its serial number, so that a later call
 * can find and stop it. Credits adds the registered parts of the layout and a subscription to
 * story scene loads that ends its own life.
 */
#include "ui/Credits.h"

#include "engine/ui/Image.h"
#include "scenes/SceneHandler.h"

namespace sorvane {

// A positive step fades in, a negative one out. Zero is not allowed: the alpha of a visible
// graphic would then stay at 1 and the loop would not end.
void CreditsFader::Fade(const Ref<Graphic>& graphic, float step) {
  RoutineHandle& fade = fades[graphic->Serial()];
  // Must come before the assignment, which overwrites the only handle to the old routine. On the
  // first fade of a graphic, operator[] has just created an empty handle.
  fade.Stop();
  fade = StartRoutine(StepAlpha(graphic, step));
}

// The graphic is taken by value because the coroutine outlives the call that starts it; a
// reference parameter could dangle after the first wait.
Routine CreditsFader::StepAlpha(Ref<Graphic> graphic, float step) {
  // The counter starts at the far end whatever the present alpha is: a half visible graphic that
  // fades in by 0.025 drops to 0.025 first and needs about 40 frames. One that already has its
  // final alpha is left untouched.
  for (float counter = step > 0 ? 0 : 1; step > 0 ? graphic->color.a < 1 : graphic->color.a > 0;) {
    counter += step;
    // Images are set to white, while other graphics, such as texts, keep their own colour.
    // Clamping makes the alpha land on exactly 0 or 1, on which the loop condition depends.
    graphic->color = (graphic.As<Image>() ? kWhite : graphic->color).WithAlpha(Clamp01(counter));
    co_await NextFrame();
  }
}

void Credits::Describe(Type<Credits>& type) {
  type.Field("goMusicCredits", &Credits::goMusicCredits);
  type.Field("goSFXCredits", &Credits::goSFXCredits);
  type.Field("goProgrammingCredits", &Credits::goProgrammingCredits);
  type.Field("goArtCredits", &Credits::goArtCredits);
  type.Field("goStoryCredits", &Credits::goStoryCredits);
  type.Field("goVOCredits", &Credits::goVOCredits);
  type.Field("goShaderCredits", &Credits::goShaderCredits);
  type.Field("goAdditionalArtCredits", &Credits::goAdditionalArtCredits);
  type.Field("goInternsCredits", &Credits::goInternsCredits);
  type.Field("goLocaCredits", &Credits::goLocaCredits);
  type.Field("goSorvaneLogo", &Credits::goSorvaneLogo);
  type.Field("goQuorvelLogo", &Credits::goQuorvelLogo);
  type.Field("goOrleskLogo", &Credits::goOrleskLogo);
  type.Field("musicCreditsName", &Credits::musicCreditsName);
  type.Field("musicCreditsPeople", &Credits::musicCreditsPeople);
  type.Field("sfxCreditsName", &Credits::sfxCreditsName);
  type.Field("sfxCreditsPeople", &Credits::sfxCreditsPeople);
  type.Field("programmingCreditsName", &Credits::programmingCreditsName);
  type.Field("programmingCreditsPeople", &Credits::programmingCreditsPeople);
  type.Field("artCreditsName", &Credits::artCreditsName);
  type.Field("artCreditsPeople", &Credits::artCreditsPeople);
  type.Field("storyCreditsName", &Credits::storyCreditsName);
  type.Field("storyCreditsPeople", &Credits::storyCreditsPeople);
  type.Field("voCreditsName", &Credits::voCreditsName);
  type.Field("voCreditsPeople", &Credits::voCreditsPeople);
  type.Field("voCreditsRoles", &Credits::voCreditsRoles);
  type.Field("shaderCreditsName", &Credits::shaderCreditsName);
  type.Field("shaderCreditsPeople", &Credits::shaderCreditsPeople);
  type.Field("additionalArtCreditsName", &Credits::additionalArtCreditsName);
  type.Field("additionalArtCreditsPeople", &Credits::additionalArtCreditsPeople);
  type.Field("internsCreditsName", &Credits::internsCreditsName);
  type.Field("internsCreditsPeople", &Credits::internsCreditsPeople);
  type.Field("locaCreditsName", &Credits::locaCreditsName);
  type.Field("locaCreditsPeople", &Credits::locaCreditsPeople);
  type.Field("quorvelLogoText", &Credits::quorvelLogoText);
  type.Field("quorvelLogoImage", &Credits::quorvelLogoImage);
  type.Field("orleskLogoTextTop", &Credits::orleskLogoTextTop);
  type.Field("orleskLogoTextBottom", &Credits::orleskLogoTextBottom);
  type.Field("orleskLogoImage", &Credits::orleskLogoImage);
  type.Field("sorvaneLogoImage", &Credits::sorvaneLogoImage);
}

void Credits::OnCreated() {
  object.KeepAcrossLoads();
  SceneHandler::OnStorySceneLoaded.Subscribe(this, [this](const ISceneDirector& director) {
    const StorySceneId scene = director.GetStorySceneId();
    // The object goes only if the scene differs from all three: I0_2 fails one comparison and
    // keeps it.
    if (scene != StorySceneId::I0_1 && scene != StorySceneId::I0_2 && scene != StorySceneId::I1) object.Destroy();
  });
}

}  // namespace sorvane
