// With the debug switch bCollectMetrics, notes every start of the game in "Log.txt" in the data directory.
#pragma once

#include "utility/Singletons.h"

namespace sorvane {

class LogWriter : public SceneSingleton<LogWriter> {
  void OnInstanceCreated() override;
  static void CreateLog();
};

}  // namespace sorvane
