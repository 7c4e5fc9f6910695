// Writes every failed savegame operation to the log.
#pragma once

#include "Game.h"

namespace sorvane {

class PrintSavegameErrorsToLog : public Component {
 protected:
  void OnCreated() override;
};

}  // namespace sorvane
