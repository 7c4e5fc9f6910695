#include "scenes/Captions.h"

#include "input/InputScopes.h"
#include "localization/LocalizedUiText.h"

namespace sorvane {

void DateAndPlace::Describe(Type<DateAndPlace>& type) {
  type.Base<SceneHandlerEventObserver>();
  type.Field("placeName", &DateAndPlace::placeName);
  type.Field("dateName", &DateAndPlace::dateName);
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
