// Two small parts of the main canvas: where and when a scene plays, and that a cutscene holds the input.
#pragma once

#include "scenes/SceneHandlerEventObserver.h"

namespace sorvane {

class LocalizedUiText;

/// Shows when a story scene has loaded, unless its director fades in by itself and so picks its own moment.
class DateAndPlace : public SceneHandlerEventObserver {
 public:
  static void Describe(Type<DateAndPlace>& type);

  /// The caption lies where the dialogue box opens, so a box waits for it. Meanwhile it goes at twice its pace.
  static bool KeepsTheDialogueWaiting();

 private:
  void OnEnabled() override;
  void OnStorySceneLoaded0(ISceneDirector& director) override;

  Ref<LocalizedUiText> placeName, dateName;
};

/// Marks the caption's holder.
class DateAndPlaceManager : public Component {};

class CutsceneSymbol : public Component {
  void OnCreated() override;
};

}  // namespace sorvane
