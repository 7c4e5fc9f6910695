// The components of this folder that content can name.
#include "engine/core/TypeRegistry.h"
#include "ui/Credits.h"
#include "ui/DevConsole.h"
#include "ui/ForegroundItem.h"
#include "ui/GivesWayToDialogueAndCards.h"
#include "ui/HUDUIManager.h"
#include "ui/HudSymbol.h"
#include "ui/InformationUI.h"
#include "ui/InstructionUIController.h"
#include "ui/PromptIcon.h"
#include "ui/RollingCredits.h"
#include "ui/SSPrompt.h"
#include "ui/ScreenLogger.h"
#include "ui/ScreenSpaceTutorial.h"
#include "ui/UITutorial.h"
#include "ui/WSPrompt.h"

namespace sorvane {

void RegisterUiTypes(engine::TypeRegistry& types) {
  types.Add<Credits>();
  types.Add<DevConsole>();
  types.Add<ForegroundItem>();
  types.Add<GivesWayToDialogueAndCards>();
  types.Add<HUDUIManager>();
  types.Add<HudSymbol>();
  types.Add<InformationUI>();
  types.Add<InstructionUIController>();
  types.Add<PromptIcon>();
  types.Add<PromptWords>();
  types.Add<RollingCredits>();
  types.Add<SSPrompt>();
  types.Add<ScreenLogger>();
  types.Add<MultiPageTutorial>();
  types.Add<ScreenSpaceTutorial>();
  types.Add<MultipageTutorialButton>();
  types.Add<SSTutorialIdentifier>();
  types.Add<UITutorialPanel>();
  types.Add<UITutorial>();
  types.Add<WSPrompt>();
}

}  // namespace sorvane
