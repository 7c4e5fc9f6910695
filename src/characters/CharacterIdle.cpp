/*
 * Starts small idle animations on a character that is standing still, at a regular interval and,
 * where the posture has one, a rare one at a longer interval. Two clocks hold the time of the last
 * ordinary and the last rare variation. OnUpdate compares them with the present each frame, picks
 * at most one variation and starts it as a routine. PlayVariation sets isIdling for as long as the
 * variation lasts and then winds the clock it was given forward to the end.
 */
#include "characters/CharacterIdle.h"

#include "characters/Character.h"
#include "characters/CharacterAnimation.h"
#include "characters/CharacterMovement.h"

namespace sorvane {

void CharacterIdle::Describe(Type<CharacterIdle>& type) {
  type.Field("character", &CharacterIdle::character);
  type.Field("numberOfUprightIdleVariations", &CharacterIdle::numberOfUprightIdleVariations);
  type.Field("numberOfSittingIdleVariations", &CharacterIdle::numberOfSittingIdleVariations);
  type.Field("numberOfLyingIdleVariations", &CharacterIdle::numberOfLyingIdleVariations);
  type.Field("idleIntervalInSeconds", &CharacterIdle::idleIntervalInSeconds);
  type.Field("hasRareUprightIdleVariation", &CharacterIdle::hasRareUprightIdleVariation);
  type.Field("hasRareSittingIdleVariation", &CharacterIdle::hasRareSittingIdleVariation);
  type.Field("hasRareLyingIdleVariation", &CharacterIdle::hasRareLyingIdleVariation);
  type.Field("rareIdleIntervalInSeconds", &CharacterIdle::rareIdleIntervalInSeconds);
}

void CharacterIdle::OnCreated() {
  if (numberOfUprightIdleVariations <= 0) SetEnabled(false);
  // A random head start keeps those who appear together from fidgeting together.
  timeOfLastIdle = Time::Now() + Random::Range(0.f, idleIntervalInSeconds);
  // The rare clock starts one rare interval ahead of the ordinary one. With the default of 120
  // seconds, the first rare variation is due 240 seconds after the head start, unless OnUpdate
  // resets the clocks before then.
  timeOfLastRareIdle = timeOfLastIdle + rareIdleIntervalInSeconds;
}

void CharacterIdle::OnStarted() {
  if (character->Animation->TotalNumberOfIdleVariations() > 0) return;
  Log::Warning("There are no idle variants for GO {}; disabling CharacterIdle component.", object.Name());
  SetEnabled(false);
}

void CharacterIdle::OnUpdate() {
  const float now = Time::Now();
  const Posture posture = character->GetPosture();
  if (!AllowIdleVariation()) {
    // Both clocks are held at the present while idling is not allowed, so a character who has just
    // stopped waits a full interval before the first variation.
    timeOfLastIdle = timeOfLastRareIdle = now;
  } else if (character->Animation->IsBusyWithOneShot()) {
    // A fidget would cut short the one-shot under way, which the story may be waiting for; one that comes due waits
    // for its end. The clocks run on, so that the rare one still comes to those who stand still long enough.
  } else if (HasRareIdleVariation(posture) && now >= timeOfLastRareIdle + rareIdleIntervalInSeconds) {
    // The rare variation is tested first and so wins when both are due. Resetting both clocks
    // keeps an ordinary one from following on its heels.
    timeOfLastIdle = timeOfLastRareIdle = now;
    StartRareIdleVariation();
  } else if (now >= timeOfLastIdle + idleIntervalInSeconds) {
    // Set at the start so that the next update does not find the same variation due again.
    // PlayVariation sets it once more at the end, so the pause counts from there: with an interval
    // of 5, a variation that runs from 10 to 12 makes the next one due at 17.
    timeOfLastIdle = now;
    StartIdleVariation(posture);
  }
}

bool CharacterIdle::AllowIdleVariation() const {
  // A posture without ordinary variations gets no rare one either, even if its rare flag is set,
  // because OnUpdate asks this first.
  return !character->Movement->IsMoving() && GetNumberOfIdleVariations(character->GetPosture()) > 0;
}

int CharacterIdle::GetNumberOfIdleVariations(Posture posture) const {
  // The order of the array must match the numeric values of Posture. A value beyond the three
  // makes at() throw.
  return std::array{numberOfUprightIdleVariations, numberOfSittingIdleVariations, numberOfLyingIdleVariations}.at(
      static_cast<std::size_t>(posture));
}

bool CharacterIdle::HasRareIdleVariation(Posture posture) const {
  return std::array{hasRareUprightIdleVariation, hasRareSittingIdleVariation, hasRareLyingIdleVariation}.at(
      static_cast<std::size_t>(posture));
}

void CharacterIdle::StartIdleVariation(Posture posture) {
  // Variations are numbered from 1, hence the shift.
  const int variation = 1 + Random::Range(0, GetNumberOfIdleVariations(posture));
  StartRoutine(PlayVariation(character->Animation->IdleVariation(variation), &CharacterIdle::timeOfLastIdle));
}

void CharacterIdle::StartRareIdleVariation() {
  StartRoutine(PlayVariation(character->Animation->RareIdleVariation(), &CharacterIdle::timeOfLastRareIdle));
}

// The pointer to member says which of the two clocks to set, so that ordinary and rare variations
// share this routine.
Routine CharacterIdle::PlayVariation(AwaitableRoutine variation, float CharacterIdle::* clock) {
  isIdling = true;
  co_await variation;
  isIdling = false;
  this->*clock = Time::Now();
}

}  // namespace sorvane
