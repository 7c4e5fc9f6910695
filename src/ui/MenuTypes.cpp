// The components of the menus that content can name.
#include "engine/core/TypeRegistry.h"
#include "ui/AudioSettingsPanel.h"
#include "ui/ButtonFeedback.h"
#include "ui/ErrorMessageUi.h"
#include "ui/FocusManager.h"
#include "ui/FocusPanel.h"
#include "ui/GameSettingsPanel.h"
#include "ui/IntroOutro.h"
#include "ui/MainCanvas.h"
#include "ui/MainMenu.h"
#include "ui/MainMenuButtonLogic.h"
#include "ui/Pause.h"
#include "ui/SaveIndicators.h"
#include "ui/SavegameMenu.h"
#include "ui/SavegameSlotButton.h"
#include "ui/ScrollToSelected.h"
#include "ui/SelectionButton.h"
#include "ui/SettingsMenu.h"
#include "ui/SettingsPage.h"
#include "ui/SmallPanels.h"
#include "ui/TextBrightnessAndShadowAdjuster.h"
#include "ui/VideoSettingsPanel.h"

namespace sorvane {

// Each Add takes the class itself as template argument, so a new component needs its header
// included above as well as a line here. The lines stand in ASCII order, capitals before small
// letters, which puts SaveSymbol before SavegameExplanation and IntSelectionButton before
// IntroOutro.
void RegisterMenuTypes(TypeRegistry& types) {
  types.Add<AudioSettingsPanel>();
  types.Add<AudioVolumeSamples>();
  types.Add<BoolSelectionButton>();
  types.Add<ButtonSelection>();
  types.Add<DescriptionOnSelect>();
  types.Add<DisconnectedPanel>();
  types.Add<ErrorMessageUi>();
  types.Add<FlagIcon>();
  types.Add<FloatSelectionButton>();
  types.Add<FocusManager>();
  types.Add<FocusPanel>();
  types.Add<GameSettingsPanel>();
  types.Add<IntSelectionButton>();
  types.Add<IntroOutro>();
  types.Add<LastSavedLabel>();
  types.Add<ListButtonHover>();
  types.Add<MainCanvas>();
  types.Add<MainMenu>();
  types.Add<MainMenuButtonLogic>();
  // MainMenuButtonLogic::OnSelect looks for this among the button's parents and uses it straight
  // away, so content has to place one above such buttons. It declares no Describe of its own: the
  // items it refers to are set by code as the selection moves.
  types.Add<MainMenuButtonSelectionView>();
  types.Add<MainMenuFocusManager>();
  types.Add<MainMenuUIManager>();
  types.Add<Pause>();
  types.Add<SaveSymbol>();
  types.Add<SavegameExplanation>();
  types.Add<SavegameMenu>();
  types.Add<SavegameSlotButton>();
  types.Add<ScrollToSelected>();
  types.Add<SelectionButtonNavigationButton>();
  types.Add<SettingDescription>();
  types.Add<SettingsMenu>();
  types.Add<ShowTrafficData>();
  types.Add<SignoutUI>();
  types.Add<StringSelectionButton>();
  types.Add<TextBrightnessAndShadowAdjuster>();
  types.Add<VideoSettingsPanel>();
}

}  // namespace sorvane
