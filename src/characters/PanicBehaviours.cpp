/*
 * Runs each panic as a routine that sends the extra's controller to one place after another and
 * waits for every arrival. The way to the safe room finds its stops by parts of their names, and
 * raises the extra's floor number as it descends, because later lookups depend on it. It ends
 * inside the room or by handing over to the back-and-forth panic.
 */
#include "characters/PanicBehaviours.h"

#include "characters/ExtraController.h"
#include "characters/ExtraTargets.h"
#include "scenes/SpawnerSettings.h"
#include "utility/Utils.h"
#include "world/SameLevelDoor.h"

namespace sorvane {
namespace {

constexpr float kOutOfSight = 1000;
constexpr int kSafeRoomFloor = 6;
constexpr int kLowestFloor = 7;
/// The knot to which those run who find the safe room shut.
constexpr int kShutOutKnot = 6;

bool Mentions(const Object& knot, std::string_view namePart) { return knot.Name().find(namePart) != std::string::npos; }

}  // namespace

Routine FlightBehaviour::RunBehaviour() {
  // An absolute x of -1000 or 1000, not a distance from where the extra stands.
  co_await controller->RunTo({toTheLeft ? -kOutOfSight : kOutOfSight, Position().y});
}

Routine DumbSameLevelPanicBehaviour::RunBehaviour() {
  const LevelSpecs floor = Floor();
  for (bool left = Utils::Random::Bool(); IsEnabled(); left = !left) {
    co_await controller->RunTo({left ? floor.leftBorder : floor.rightBorder, Position().y});
  }
}

Routine RunToSafeRoomBehaviour::RunBehaviour() {
  // Floor numbers grow downwards and DescendTo cannot climb, so an extra on floor 7 never tries
  // the safe room on floor 6.
  const bool triesSafeRoom = Utils::Random::Bool() && controller->extra->currentLevel <= kSafeRoomFloor;
  co_await DescendTo(triesSafeRoom ? kSafeRoomFloor : kLowestFloor);
  co_await controller->RunToDynamic(PointNear("Safe room in front", 2));

  if (!triesSafeRoom) {
    controller->EnterDumbSameLevelPanicBehaviour(true, 1);
  } else if (FindObject("Safe Room Door")->Get<SameLevelDoor>()->IsOpen()) {
    co_await controller->RunToDynamic(PointNear("Safe room inside", 5));
    MaybeTurnAround();
  } else {
    co_await Seconds(Random::Range(0.5f, 1.5f));
    co_await controller->RunToDynamic((*Find<ExtraTargets>())[kShutOutKnot]);
    controller->EnterDumbSameLevelPanicBehaviour(true, 0);
  }
}

Routine RunToSafeRoomBehaviour::DescendTo(int targetFloor) {
  // The reference writes each finished flight back to the extra: from 4 to 6 it becomes 5, then 6.
  for (int& floor = controller->extra->currentLevel; floor < targetFloor; ++floor) {
    const auto top = Knot(floor, "Stairs top");
    co_await controller->RunToDynamic(top->Position());
    // The top was picked at random, so the bottom has to match its side; a name without "left"
    // counts as right.
    const auto bottom = Knot(floor + 1, Mentions(*top, "left") ? "Stairs bottom left" : "Stairs bottom right");
    co_await controller->RunToDynamic(bottom->Position());
  }
}

Ref<Object> RunToSafeRoomBehaviour::Knot(int floor, std::string_view namePart) {
  auto knots = Find<ExtraTargets>()->GetTargetsForLevel(floor);
  std::erase_if(knots, [&](const auto& knot) { return !Mentions(*knot, namePart); });
  if (knots.empty()) throw std::out_of_range(fmt::format("Floor {} has no extra target '{}'", floor, namePart));
  return Utils::OneAtRandom(knots);
}

Vec2 RunToSafeRoomBehaviour::PointNear(std::string_view namePart, float spread) const {
  return Knot(controller->extra->currentLevel, namePart)->Position() + Vec2(Random::Range(-spread, spread), 0);
}

}  // namespace sorvane
