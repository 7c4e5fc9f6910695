// The components of this folder that content can name.
#include "communicator/AreaSelector.h"
#include "communicator/ButtonListNavigation.h"
#include "communicator/ButtonLogic.h"
#include "communicator/CaseBannysMurderer.h"
#include "communicator/CaseEvaluation.h"
#include "communicator/CaseSelectionButton.h"
#include "communicator/CasesPanel.h"
#include "communicator/CellIcon.h"
#include "communicator/CellUIManager.h"
#include "communicator/CluesPanel.h"
#include "communicator/DataTransferCellToCell.h"
#include "communicator/EditCaseButton.h"
#include "communicator/FlipClueButton.h"
#include "communicator/GlossaryManager.h"
#include "communicator/HomePanel.h"
#include "communicator/ListWidgets.h"
#include "communicator/LogsPanel.h"
#include "communicator/MenuButtonLogic.h"
#include "communicator/MenuPanel.h"
#include "communicator/MessagesPanel.h"
#include "communicator/NewsPanel.h"
#include "communicator/ScrollbarNavigation.h"
#include "engine/core/TypeRegistry.h"

namespace sorvane {

// Adds one entry per component, so a new component of this folder needs both its include above and
// a line here before content can name it. The Xml structs have no entry, being data read from
// files and not components.
void RegisterCommunicatorTypes(TypeRegistry& types) {
  types.Add<AreaSelector>();
  types.Add<ButtonListNavigation>();
  types.Add<ButtonListSelectionView>();
  types.Add<ButtonLogic>();
  // Several entries have no header of their own name, so look for their declarations in the
  // headers included above.
  types.Add<CardRowFitter>();
  types.Add<CaseBannysMurderer>();
  types.Add<CaseEvaluation>();
  types.Add<CaseSelectionButton>();
  types.Add<CasesNavigatorButtons>();
  types.Add<CasesPanel>();
  types.Add<CasesSelectorNavigation>();
  types.Add<CellIcon>();
  types.Add<CellIconVisibility>();
  types.Add<CellUIManager>();
  types.Add<CellUIOpenerAndCloser>();
  types.Add<ClueListNavigation>();
  types.Add<ClueSpawner>();
  types.Add<CluesLocationPanelSpawner>();
  types.Add<CluesPanel>();
  types.Add<DataTransferCellToCell>();
  types.Add<DisplayFluctuatingPulse>();
  types.Add<EditCaseButton>();
  types.Add<FlipClueButton>();
  types.Add<FlipClueButtonManager>();
  types.Add<GlossaryManager>();
  types.Add<GlossaryPanel>();
  types.Add<HelperButtonNavigation>();
  types.Add<HomePanel>();
  types.Add<LogsPanel>();
  types.Add<MenuButtonLogic>();
  // Its nested Tab is not registered here; it is described only as the element type of the panel's
  // tabs.
  types.Add<MenuPanel>();
  types.Add<MenuSelectionManager>();
  // ArticlePage, the base that this panel shares with NewsPanel, has no entry in this list.
  types.Add<MessagesPanel>();
  types.Add<NewsPanel>();
  types.Add<ScrollBlocker>();
  types.Add<ScrollCluesAndGlossary>();
  // The list is sorted with capitals before small letters, which is why ScrollBlocker and
  // ScrollCluesAndGlossary precede this one.
  types.Add<ScrollbarNavigation>();
  types.Add<SpawnUIButtons>();
  // Declared in ScrollbarNavigation.h, beside the scrollbar to which it reports.
  types.Add<TextFieldPointerEnter>();
}

}  // namespace sorvane
