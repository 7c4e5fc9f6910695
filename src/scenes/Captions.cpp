#include "scenes/Captions.h"

#include "engine/animation/Animator.h"
#include "input/InputScopes.h"
#include "localization/LocalizedUiText.h"

namespace sorvane {

void DateAndPlace::Describe(Type<DateAndPlace>& type) {
  type.Base<SceneHandlerEventObserver>();
  type.Field("placeName", &DateAndPlace::placeName);
  type.Field("dateName", &DateAndPlace::dateName);
}

bool DateAndPlace::KeepsTheDialogueWaiting() {
  constexpr float kHurriedSpeed = 2;
  const auto caption = Find<DateAndPlace>();
  const auto animator = caption ? caption->Get<Animator>() : nullptr;
  // Its clip runs once, from before it fades in until it has faded out.
  if (!animator || animator->CurrentState().normalizedTime >= 1) return false;
  animator->speed = kHurriedSpeed;
  return true;
}

void DateAndPlace::OnEnabled() {
  if (const auto animator = Get<Animator>()) animator->speed = 1;
}

void DateAndPlace::OnStorySceneLoaded0(ISceneDirector& director) {
  placeName->UpdateText(director.Place());
  dateName->UpdateText(director.Date());
  // Off first, so that the caption's clip plays anew when the next story scene is in the same place.
  object.SetActive(false);
  object.SetActive(!director.SuppressSceneFadeIn());
}

void CutsceneSymbol::OnCreated() {
  InputScopes::OnInputScopeChanged.Subscribe(this, [this](auto oldScope, auto newScope, bool) {
    if (newScope == InputScope::Cutscene) object.SetActive(true);
    if (oldScope == InputScope::Cutscene) object.SetActive(false);
  });
}

}  // namespace sorvane
