// The root of a scene's interface, where directors and panels find its parts.
#pragma once

#include "Game.h"
#include "utility/Singletons.h"

namespace sorvane {

class GlossaryManager;
class IntroOutro;
class MessagesPanel;
class ObjectiveManager;
class SubtitleReader;
class UITutorial;

class MainCanvas : public SceneSingleton<MainCanvas> {
 public:
  static void Describe(Type<MainCanvas>& type);

  Ref<Object> logEntrySelector, logScrollView, logTitle, cutsceneSymbol;
  Ref<SubtitleReader> subtitle;
  Ref<IntroOutro> introOutro;
  Ref<ObjectiveManager> objectiveManager;
  Ref<MessagesPanel> messagesPanel;
  Ref<GlossaryManager> glossaryManager;
  Ref<UITutorial> uiTutorial;
  Ref<Object> HUDUI;

  void SetHUD(bool activate) { HUDUI->SetActive(activate); }
};

}  // namespace sorvane
