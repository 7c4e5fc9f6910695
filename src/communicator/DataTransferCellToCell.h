// The sparks and sound of data sent from one communicator to another. Child 0 is the sender's end, child 1 the goal.
#pragma once

#include "Game.h"

namespace sorvane {

class DataTransferCellToCell : public Component {
 public:
  /// Activate the object first; it deactivates itself when the effect is over.
  void TransferData(Vec2 particleStart, Vec2 particleGoal);

 private:
  Routine DeactivateAfterTransfer();
};

}  // namespace sorvane
