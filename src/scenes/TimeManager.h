// Holds the parts of a scene's clock display for the dialogues; it does nothing itself.
#pragma once

#include "utility/Singletons.h"

namespace sorvane {

class TimeManager : public SceneSingleton<TimeManager> {
 public:
  static void Describe(Type<TimeManager>& type) {
    type.Field("startingTime", &TimeManager::startingTime);
    type.Field("theText", &TimeManager::theText);
    type.Field("Counter", &TimeManager::Counter);
  }

  float startingTime = 0;
  Ref<Object> theText;
  Ref<Object> Counter;
};

}  // namespace sorvane
