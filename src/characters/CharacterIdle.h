// Plays a small variation now and then while a character stands, sits or lies still, and far less often a rare one.
#pragma once

#include "characters/Posture.h"
#include "utility/AwaitableRoutine.h"

namespace sorvane {

class Character;

class CharacterIdle : public Component {
 public:
  static void Describe(Type<CharacterIdle>& type);

  bool IsIdling() const { return isIdling; }

 protected:
  virtual bool AllowIdleVariation() const;
  virtual void StartRareIdleVariation();

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnUpdate() override;

  int GetNumberOfIdleVariations(Posture posture) const;
  bool HasRareIdleVariation(Posture posture) const;
  void StartIdleVariation(Posture posture);
  Routine PlayVariation(AwaitableRoutine variation, float CharacterIdle::* clock);

  Ref<Character> character;
  int numberOfUprightIdleVariations = 1;
  int numberOfSittingIdleVariations = 0;
  int numberOfLyingIdleVariations = 0;
  float idleIntervalInSeconds = 5;
  bool hasRareUprightIdleVariation = false;
  bool hasRareSittingIdleVariation = false;
  bool hasRareLyingIdleVariation = false;
  float rareIdleIntervalInSeconds = 120;

  float timeOfLastIdle = 0;
  float timeOfLastRareIdle = 0;
  bool isIdling = false;
};

}  // namespace sorvane
