/*
 * Registers the canvas's parts by name, and does nothing else. The includes supply the full types
 * that the header only declares ahead. Each string stands apart from the member beside it, so
 * renaming a member does not change the name it is registered under.
 */
#include "ui/MainCanvas.h"

#include "communicator/GlossaryManager.h"
#include "communicator/MessagesPanel.h"
#include "dialogs/SubtitleReader.h"
#include "investigation/ObjectiveManager.h"
#include "ui/IntroOutro.h"
#include "ui/UITutorial.h"

namespace sorvane {

void MainCanvas::Describe(Type<MainCanvas>& type) {
  type.Field("logEntrySelector", &MainCanvas::logEntrySelector);
  type.Field("logScrollView", &MainCanvas::logScrollView);
  type.Field("logTitle", &MainCanvas::logTitle);
  type.Field("cutsceneSymbol", &MainCanvas::cutsceneSymbol);
  type.Field("subtitle", &MainCanvas::subtitle);
  type.Field("introOutro", &MainCanvas::introOutro);
  type.Field("objectiveManager", &MainCanvas::objectiveManager);
  type.Field("messagesPanel", &MainCanvas::messagesPanel);
  type.Field("glossaryManager", &MainCanvas::glossaryManager);
  type.Field("uiTutorial", &MainCanvas::uiTutorial);
  type.Field("HUDUI", &MainCanvas::HUDUI);
}

}  // namespace sorvane
