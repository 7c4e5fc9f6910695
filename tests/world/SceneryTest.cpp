/*
 * Sets up scenery, partly from templates and partly by hand, and checks how it moves and animates
 * over time. Tests step the world for a stated time or until a condition holds, then read sorting
 * layers, positions, sprites, animator states or log lines. The figures run on their own timing,
 * so the waits add up and their order cannot be changed freely.
 */
#include "characters/ExtraController.h"
#include "characters/HoloDize.h"
#include "characters/PlayerAnimationTestCanvas.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Shapes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game-support/StreetTest.h"
#include "world/BackArea.h"
#include "world/BrokenDoor.h"
#include "world/Elevator.h"

namespace sorvane {
namespace {

using Scenery = StreetTest;

TEST_F(Scenery, ABackAreaMovesWhoeverPassesBehindAndBack) {
  Object& area = Object::Create("Behind the counter");
  area.SetPosition({6, 1});
  area.Add<BackArea>();
  area.Add<BoxCollider>([](auto& box) { box.isTrigger = true; });
  PutPlayerAt({6, 1});
  EXPECT_EQ(player->Sprite()->sortingLayer.Name(), "MG/back");
  PutPlayerAt({3, 1});
  EXPECT_EQ(player->Sprite()->sortingLayer.Name(), "MG/middle");

  // This layer is neither of the two that the area swaps between for the player, and standing in
  // the same place leaves it untouched.
  Cast::Gary()->Sprite()->sortingLayer = "MG/middlewall";
  Cast::Gary()->SetPosition({6, 1});
  Step();
  EXPECT_EQ(Cast::Gary()->Sprite()->sortingLayer.Name(), "MG/middlewall");
}

TEST_F(Scenery, TheFishSwimsAcrossAndTheDroneChangesTools) {
  const auto fish = Instantiate("Fish");
  // The exact comparison works only because the fish lands on 12 itself at its turn; stopping near
  // it would never satisfy the wait.
  ASSERT_TRUE(StepUntil([&] { return fish->Position().x == 12; }, 23));
  EXPECT_TRUE(fish->Get<SpriteRenderer>()->flipX);
  EXPECT_TRUE(StepUntil([&] { return fish->Position().x == 0; }, 23));

  const auto drone = Instantiate("Worker Drone");
  // The waits add up from the drone's creation: idle at 6 seconds, welding at 7, idle at 14,
  // cutting at 15 and idle again at 17.
  for (const auto& [wait, cutting, welding] : {std::tuple(6.0, false, false),
                                               {1.0, false, true},
                                               {7.0, false, false},
                                               {1.0, true, false},
                                               {2.0, false, false}}) {
    StepSeconds(wait);
    EXPECT_EQ(drone->Child(0).IsActive(), cutting);
    EXPECT_EQ(drone->Child(1).IsActive(), welding);
  }
}

TEST_F(Scenery, PlacedFiguresDoWhatTheirTemplatesSay) {
  const auto yard = Instantiate("Back Yard", {.position = Vec2(0, 50)});
  const auto stroller = yard->FindChild("Stroller")->GetInChildren<ExtraController>();
  // Waits for the walk to begin before waiting for its end, since he also counts as not moving
  // before he sets out.
  ASSERT_TRUE(StepUntil([&] { return stroller->IsMoving(); }, 200) && StepUntil([&] { return !stroller->IsMoving(); }));
  // The yard stands at height 50, so this is 20 to 24 across and 1 up within it; the extra 0.01
  // gives the flat range some area.
  EXPECT_TRUE(Rect(20, 51, 4.01f, 0.01f).Contains(stroller->Position()));
  EXPECT_EQ(yard->FindChild("Bystander")->Get<ExtraController>()->GetPosture(), Posture::Sitting);

  yard->FindChild("Cat")->Get<NpcController>()->GetPet();
  yard->FindChild("Talking Machine")->Get<NpcController>()->PowerOn();
  yard->GetInChildren<Elevator>()->Move(false);
  Step(2);
  for (const auto& [path, state] :
       {std::pair("Cat", "getpet"), {"Talking Machine", "poweron"}, {"Lift/ElevatorCabin/Lattice", "close"}}) {
    EXPECT_EQ(yard->FindChild(path)->Get<Animator>()->CurrentState().name, state);
  }
}

TEST_F(Scenery, TheBrokenDoorGivesWayAtTheThirdPull) {
  const auto door = Instantiate("Broken Door")->Get<BrokenDoor>();
  Step();
  door->BePulled2();
  StepSeconds(1);
  const AwaitableRoutine pull = door->BePulled3();
  // The pull is a routine, so the last sprite of the jammed door is read only after it has
  // finished.
  ASSERT_TRUE(StepUntil([&] { return pull.HasFinished(); }));
  EXPECT_EQ(door->Get<SpriteRenderer>()->sprite.Name(), "props/doors/jammed.5");
}

TEST_F(Scenery, TheHologramFadesOnceItsMoveIsMade) {
  const auto hologram = Instantiate("Hologram");
  HoldFor({Key::D}, 0.1f);
  hologram->Get<HoloDize>()->SetHoloDizeAnimation("walk");
  StepSeconds(1);
  // The key held before the animation was set does not count: a second later the figure is still
  // opaque, and only the next hold makes it fade.
  EXPECT_EQ(hologram->Get<SpriteRenderer>()->color.a, 1);
  HoldFor({Key::D}, 0.1f);
  StepSeconds(0.3);
  EXPECT_EQ(hologram->Get<SpriteRenderer>()->color.a, 0);
}

TEST_F(Scenery, TheAnimationPanelReportsTheEndOfAClip) {
  const auto buttons = Instantiate("Animation Test Panel")->GetAllInChildren<Button>();
  ASSERT_EQ(buttons.size(), 20);
  // Finds the button by the text of its label, so the order of the twenty buttons does not matter.
  const auto shoot = std::ranges::find(
      buttons, "Shoot", [](const Ref<Button>& each) { return each->object.GetInChildren<Text>()->text; });
  (*shoot)->Click();
  // The first line is logged during the click itself; the second needs the clip to play out, and
  // it has to appear exactly once.
  EXPECT_EQ(log.infos.back(), "AnimTest: Before Shoot");
  EXPECT_TRUE(StepUntil([&] { return std::ranges::count(log.infos, "AnimTest: After Shoot") == 1; }, 5));
}

}  // namespace
}  // namespace sorvane
