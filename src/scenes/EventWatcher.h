// Writes a line to the log for each of the game's notifications, from the moment it is told to connect.
#pragma once

#include "Game.h"

namespace sorvane {

class EventWatcher : public Component {
 public:
  static void Describe(Type<EventWatcher>& type);

  void Connect();

 private:
  void WatchScenes();
  void WatchSavegames();
};

}  // namespace sorvane
