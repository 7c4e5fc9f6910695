/*
 * Runs an overlay whose button becomes usable only after a delay, while its text and pictures are
 * shown, hidden or faded from outside. Creation starts the button's reveal at once, independent of
 * Show and the fades. Show and Hide set colours directly and also enter and leave the UiOnly input
 * scope, so they belong in pairs; the two fades leave the scope alone.
 */
#include "ui/IntroOutro.h"

#include "cameras/FadeSettings.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "input/InputScopes.h"
#include "scenes/SceneHandler.h"
#include "ui/FocusPanel.h"
#include "ui/Pause.h"
#include "utility/EngineUtils.h"

namespace sorvane {

namespace {

constexpr float kButtonDelay = 4;
constexpr float kButtonAlphaASecond = 0.6f;
constexpr float kFadeSeconds = 1;

}  // namespace

void IntroOutro::Describe(Type<IntroOutro>& type) {
  type.Field("tIntroText", &IntroOutro::tIntroText);
  type.Field("tText2", &IntroOutro::tText2);
  type.Field("tText3", &IntroOutro::tText3);
  type.Field("tLinkText", &IntroOutro::tLinkText);
  type.Field("button", &IntroOutro::button);
  type.Field("buttonText", &IntroOutro::buttonText);
  type.Field("logo", &IntroOutro::logo);
  type.Method("Show", &IntroOutro::Show);
  type.Method("Hide", &IntroOutro::Hide);
  type.Method("fadeInText", &IntroOutro::fadeInText);
  type.Method("fadeOutText", &IntroOutro::fadeOutText);
  type.Method("clickedStart", &IntroOutro::clickedStart);
}

void IntroOutro::OnCreated() {
  button->Get<Image>()->color.a = buttonText->color.a = 0;
  button->interactable = false;
  StartRoutine(RevealButton());
  if (const auto pause = Find<Pause>(Search::IncludeInactive)) pausePanel = pause->pausePanel;
}

Routine IntroOutro::RevealButton() {
  co_await Seconds(kButtonDelay);
  for (const auto image = button->Get<Image>(); image->color.a < 1;) {
    // The clamp lets the alpha end at exactly 1, which ends the loop. The words take their alpha
    // from the image, so both arrive together.
    buttonText->color.a = image->color.a = Clamp01(image->color.a + Time::Delta() * kButtonAlphaASecond);
    co_await NextFrame();
  }
  button->interactable = true;
}

void IntroOutro::OnUpdate() {
  // Selecting again each frame brings the focus back if a click elsewhere took it. While the pause
  // panel is up, the selection is left to that panel.
  if (button->object.IsActive() && !IsShown(pausePanel)) button->Select();
}

// The callers use every entry without a check, so all six have to be present.
std::array<Ref<Graphic>, 6> IntroOutro::Graphics() const {
  return {Get<Image>(), logo, tIntroText, tText2, tText3, tLinkText};
}

void IntroOutro::Show() {
  InputScopes::EnterScope(InputScope::UiOnly);
  for (const auto& graphic : Graphics()) graphic->color = kWhite;
}

void IntroOutro::Hide() {
  for (const auto& graphic : Graphics()) graphic->color = kWhite.WithAlpha(0);
  InputScopes::LeaveScope(InputScope::UiOnly);
}

void IntroOutro::fadeInText() {
  Log::Info("Fading in background!");
  for (const auto& graphic : Graphics()) EngineUtils::CrossFadeAlphaFixed(*graphic, 1, kFadeSeconds, true);
}

void IntroOutro::fadeOutText() { StartRoutine(FadeOut()); }

Routine IntroOutro::FadeOut() {
  for (const auto& graphic : Graphics()) graphic->CrossFadeAlpha(0, kFadeSeconds, true);
  EngineUtils::CrossFadeAlphaFixed(*logo, 0, kFadeSeconds, true);
  co_await Seconds(kFadeSeconds);
  // Waits for the fade to finish, as an inactive object would vanish at once.
  object.SetActive(false);
}

void IntroOutro::clickedStart() {
  // The pause outlasts this scene; MainMenu::OnCreated lifts it again.
  Audio::Current().listenerPaused = true;
  SceneHandler::Instance()->SwitchToStoryScene(StorySceneId::MainMenu, FadeSettings::FadeWithAudio);
}

}  // namespace sorvane
