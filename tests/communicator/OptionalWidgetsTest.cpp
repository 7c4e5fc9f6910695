// The widgets that a layout may add to the communicator, though the game's own does without them.
#include "communicator/ButtonLogic.h"
#include "communicator/CaseBannysMurderer.h"
#include "communicator/CasesPanel.h"
#include "communicator/EditCaseButton.h"
#include "communicator/ListWidgets.h"
#include "communicator/Wiring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game-support/DetectiveStreetTest.h"

namespace sorvane {
namespace {

using OptionalWidgetsTest = DetectiveStreetTest;

/// Sets a field as content would.
template <class T, class Value>
void Set(const Ref<T>& component, std::string_view field, Value value) {
  *TypeOf<T>().FindField(field)->template In<Value>(component.Get()) = std::move(value);
}

TEST_F(OptionalWidgetsTest, TheEditButtonUnlocksTheSheetThenStoresAndLocksIt) {
  const auto cases = Find<CasesPanel>(Search::IncludeInactive);
  cases->addNewCase("fixture-noise");
  ToggleCell();
  Choose("Tabs/Cases");
  Choose("Cases List/fixture-noise");
  // The widget is put together by hand, with text, button and edit logic on one object, and its
  // fields are set before the first editCase.
  const auto label = Object::Create().Add<Text>();
  label->object.Add<Button>();
  const auto edit = label->object.Add<EditCaseButton>();
  Set(edit, "buttonContentSelection", cases->Get<ButtonListSelectionView>());
  Set(edit, "casesContent", Find<CaseBannysMurderer>());
  // Set writes through the type of the argument it gets, so that type must match the field's.
  // Hence the explicit Ref around the new object.
  Set(edit, "stopButtonNavigation", Ref<Object>(Object::Create()));

  edit->editCase();
  EXPECT_EQ(label->text, "SAVE");
  // No line is chosen first: these presses go to whatever editCase has left selected, and the
  // second editCase then stores the result, "cat".
  host.Press(Key::Enter);
  Move(MoveDirection::Right);
  edit->editCase();
  EXPECT_EQ(label->text, "EDIT");
  EXPECT_THAT(GetSubmittedAttributes("fixture-noise"), testing::ElementsAre("cat"));
  EXPECT_FALSE(Shown("Selector 0").Get<Button>()->interactable);
  EXPECT_TRUE(Shown("Cases List/fixture-noise").Get<Button>()->IsSelected());
}

TEST_F(OptionalWidgetsTest, SpawnedButtonsAreWiredAsAGridWhoseRowsDoNotWrap) {
  Object& grid = Object::Create();
  const auto spawner = grid.Add<SpawnUIButtons>();
  Set(spawner, "buttonTemplate", Asset<Template>("Cell Card"));
  Set(spawner, "numberOfButtons", 5);
  // The template and number must be set before this step, and the buttons must exist before their
  // navigation is wired.
  Step();
  grid.Add<ClueListNavigation>()->initializeClueNavigation();

  // Five buttons stand in rows of three: 0 1 2 above 3 4. So 1 leads down to 4, 2 has no right
  // neighbour and nothing below it, and 3 does not lead left to 2.
  EXPECT_EQ(ControlAt(grid, 1)->navigation.down, ControlAt(grid, 4));
  EXPECT_EQ(ControlAt(grid, 1)->navigation.right, ControlAt(grid, 2));
  EXPECT_FALSE(ControlAt(grid, 2)->navigation.right || ControlAt(grid, 2)->navigation.down);
  EXPECT_FALSE(ControlAt(grid, 3)->navigation.left);
}

}  // namespace
}  // namespace sorvane
