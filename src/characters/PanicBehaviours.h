// What extras do when the shooting starts.
#pragma once

#include "characters/ExtraBehaviour.h"

namespace sorvane {

/// Runs off to one side.
class FlightBehaviour : public ExtraBehaviour {
 public:
  static void Describe(Type<FlightBehaviour>& type) { type.Field("toTheLeft", &FlightBehaviour::toTheLeft); }

  bool toTheLeft = false;

 private:
  Routine RunBehaviour() override;
};

/// Runs from one end of the floor to the other and back.
class DumbSameLevelPanicBehaviour : public ExtraBehaviour {
  Routine RunBehaviour() override;
};

/// Runs down the stairs, along the scene's ExtraTargets, and into the safe room if that is open.
class RunToSafeRoomBehaviour : public ExtraBehaviour {
  Routine RunBehaviour() override;
  Routine DescendTo(int targetFloor);
  /// One of the knots of that floor with this in their name. Throws if there is none.
  static Ref<Object> Knot(int floor, std::string_view namePart);
  Vec2 PointNear(std::string_view namePart, float spread) const;
};

}  // namespace sorvane
