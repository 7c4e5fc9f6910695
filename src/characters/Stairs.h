// A flight of stairs that the player can take. Its first child is the top end and its second the bottom end; each
// lies at standing height and has a range, two checks and an arrow. docs/places.md shows how they are laid out.
#pragma once

#include "Game.h"

namespace engine {
class SpriteRenderer;
}

namespace sorvane {

class PlayerController;
class Stairs;

/// One end. Its trigger is the range; its children are the checks for a player left and right of it, and the arrow,
/// which may have a child "Stairs control" that names the control that takes the stairs from here.
class StairsTopBottom : public Component {
 public:
  static void Describe(Type<StairsTopBottom>& type) { type.Field("bTop", &StairsTopBottom::bTop); }

  bool IsPlayerInRange() const { return bool(player); }
  /// Whether one can walk past without being taken onto the stairs.
  bool IsBypassable() const;
  /// Whether the steps begin to the left of this end. Says nothing of front stairs.
  bool HasStepsToTheLeft() const;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Ref<Stairs> myStairs;
  bool bTop = false;
  bool bPlayerInBypassCheck = false;

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnUpdate() override;
  void ExpectPlayerFrom(bool left);
  void PlaceArrow();
  void ShowArrow(bool shown);

  Ref<PlayerController> player;
  Ref<SpriteRenderer> arrow;
  Ref<Object> arrowKey;
};

class Stairs : public Component {
 public:
  static void Describe(Type<Stairs>& type);

  Ref<StairsTopBottom> Top() const;
  Ref<StairsTopBottom> Bottom() const;
  /// Side stairs are climbed diagonally, front stairs away from the viewer.
  bool SideStairsOrNot() const;
  /// Whether these are side stairs that rise to the right.
  bool AscendingOrNot() const;
  /// How near to an end of front stairs left or right leads the player off them.
  float CalculateExitRange() const;

  bool bBottomBypassable = true;
  bool bTopBypassable = true;

 private:
  Vec2 Rise() const;
};

/// Tells its end when the player has come far enough to be put on the stairs.
class BypassCheck : public Component {
 public:
  void OnTriggerEnter(Collider& other) override { Report(other, true); }
  void OnTriggerExit(Collider& other) override { Report(other, false); }

 private:
  void Report(const Collider& other, bool isInside);
};

/// The small trigger on the player that the checks look for.
class StairsEntryCollider : public Component {
  void OnUpdate() override;
};

}  // namespace sorvane
