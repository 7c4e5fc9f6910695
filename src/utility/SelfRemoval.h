// Components by which content switches an object off, removes it, or keeps it alive across scene loads.
#pragma once

#include "Game.h"

namespace sorvane {

/// With bDeactivateAtStart, lets its object be created and then switches it off once a scene has loaded.
class SelfDeactivate : public Component {
 public:
  static void Describe(Type<SelfDeactivate>& type);
  void DeactivateMe() { object.SetActive(false); }

  bool bDeactivateAtStart = false;

 private:
  void OnCreated() override;
};

class SelfDestruct : public Component {
 public:
  static void Describe(Type<SelfDestruct>& type) { type.Method("DestroyMe", &SelfDestruct::DestroyMe); }
  void DestroyMe() { object.Destroy(); }
};

class TimedSelfDestruct : public Component {
 public:
  static void Describe(Type<TimedSelfDestruct>& type);

  /// Counts down in game time.
  float TimeUntilDestruction = 1;

 private:
  void OnUpdate() override;
};

class KeepAcrossSceneLoads : public Component {
  void OnStarted() override { object.KeepAcrossLoads(); }
};

}  // namespace sorvane
