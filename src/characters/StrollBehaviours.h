// How extras pass the time: they walk a little, stand a little, and keep out of the way of those who matter.
#pragma once

#include "characters/ExtraBehaviour.h"
#include "scenes/SpawnerSettings.h"

namespace sorvane {

class CharacterController;

/// Lets one stroller a frame make up their mind, which keeps a crowd cheap and out of step.
class ExtraBehaviourResourceManager : public Component {
 public:
  int AvailableMakeDecisionResources = 0;

 private:
  static constexpr int kDecisionsPerFrame = 1;
  void OnLateUpdate() override { AvailableMakeDecisionResources = kDecisionsPerFrame; }
};

class RandomStrollBehaviour : public ExtraBehaviour {
 protected:
  /// Asked anew for every walk.
  virtual LevelSpecs MovementRange() const = 0;

 private:
  Routine RunBehaviour() override;
  Routine MakeDecision();
  bool IsInTheWay() const;

  /// The player and the story's characters.
  std::vector<Ref<CharacterController>> principals;
};

/// Along the extra's floor.
class SameLevelStrollBehaviour : public RandomStrollBehaviour {
  LevelSpecs MovementRange() const override { return Floor(); }
};

/// Between two markers that have the same parent as the extra.
class BackgroundStrollBehaviour : public RandomStrollBehaviour {
 public:
  static void Describe(Type<BackgroundStrollBehaviour>& type);

 private:
  LevelSpecs MovementRange() const override;

  Ref<Object> movementRangeLeftBorderMarker, movementRangeRightBorderMarker;
};

/// Stands or sits still.
class StationaryBehaviour : public ExtraBehaviour {
 public:
  static void Describe(Type<StationaryBehaviour>& type);

  bool randomizeOrientation = false;
  bool sitting = false;

 private:
  Routine RunBehaviour() override;
};

}  // namespace sorvane
