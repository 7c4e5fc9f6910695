// Widgets that the game's own scenes do not put to the test.
#include "ui/SmallPanels.h"

#include "engine/physics/Shapes.h"
#include "engine/ui/Text.h"
#include "game-support/StreetTest.h"
#include "localization/LocalizedUiText.h"
#include "ui/ButtonFeedback.h"

namespace sorvane {
namespace {

using SmallPanels = StreetTest;

TEST_F(SmallPanels, APopUpShowsWhileSomethingStandsInItsAreaAndHoldsTheInputMeanwhile) {
  Object& popUp = Object::Create("Pop-up");
  // The pop-up starts switched off, so it is up to the area to show it when the visitor arrives.
  popUp.SetActive(false);
  popUp.Add<SignoutUI>();
  const auto text = popUp.Add<DisconnectedPanel>()->txtInfo = popUp.Add<Text>();
  const auto area = Spawn<MainMenuUIManager>();
  area->canvas = area->stdButton = popUp;
  area->object.Add<BoxCollider>()->isTrigger = true;
  area->SetPosition({0, 200});

  const auto visitor = Spawn<BoxCollider>();
  visitor->SetPosition(area->Position());
  Step();
  EXPECT_EQ(InputScopes::ActiveScope(), InputScope::XBOXPopup);
  EXPECT_EQ(text->text, "The controller was disconnected.");
  // Switching the collider off counts as leaving the area, and no Step follows, so the input has
  // to be free at once.
  visitor->SetEnabled(false);
  EXPECT_TRUE(IsFree());
}

TEST_F(SmallPanels, ADescriptionNamesTheControlOfTheDeviceInHand) {
  const auto text = Spawn<Text>();
  const auto description = Spawn<DescriptionOnSelect>();
  description->textField = text->object.Add<LocalizedUiText>();
  description->strRefId = "prompt.key.use";
  description->ShowDescription();
  const std::string forKeys = text->text;
  // The tap makes touch the device in hand. The description is then shown anew, and the same
  // strRefId has to give other words than those kept in forKeys.
  host.Tap({1, 1});
  description->ShowDescription();
  EXPECT_NE(text->text, forKeys);
}

}  // namespace
}  // namespace sorvane
