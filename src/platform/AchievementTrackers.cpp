/*
 * Measures how long the player sits, hears the band or faces a commercial. Events and trigger
 * callbacks only set a flag in each tracker; its update adds the frame time through Count while
 * the flag holds. The totals for sitting and for the band live in the current GameState and so
 * belong to the savegame, while the commercial's total lives in the component and covers a single
 * stay.
 */
#include "platform/AchievementTrackers.h"

#include "characters/PlayerController.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Shapes.h"
#include "input/InputScopes.h"
#include "persistence/GameState.h"
#include "persistence/SavegameManager.h"
#include "platform/Achievements.h"
#include "scenes/SceneBindings.h"
#include "scenes/SceneHandler.h"
#include "utility/Tags.h"

namespace sorvane {
namespace {

/// Adds this frame to a total. At the threshold it earns the achievement and switches the tracker off.
void Count(Component& tracker, float& total, float threshold, void (Achievements::*unlock)()) {
  // The frame is added before the test, and reaching the threshold exactly is enough: 1199.99 plus
  // a frame of 0.02 passes 1200. The total is not reset afterwards, so without the switch-off
  // below every further frame would report the achievement again.
  if ((total += Time::Delta()) < threshold) return;
  std::invoke(unlock, *Achievements::Instance());
  tracker.SetEnabled(false);
}

}  // namespace

void PlayerPostureTracker::OnInstanceCreated() {
  Character::OnPostureChanged.Subscribe(this, [this](Character& sender) {
    // The event comes from any character, so without the test for a PlayerController a guest who
    // sits down would start the player's clock.
    if (sender.Get<PlayerController>()) playerIsSitting = sender.GetPosture() == Posture::Sitting;
  });
  // Who leaves a place from a bench never stands up.
  SceneHandler::OnEngineSceneLoaded.Subscribe(this, [this](const SceneBindings& bindings) {
    // A scene without a player counts as not sitting; the test also keeps the posture from being
    // read through an empty reference.
    playerIsSitting = bindings.player && bindings.player->Get<Character>()->GetPosture() == Posture::Sitting;
  });
  SavegameManager::OnCurrentSavegameChanged.Subscribe(this, [this](ISavegame&, int, bool) {
    playerIsSitting = false;
    // Count may have switched the tracker off during the previous savegame. If the new total is
    // already past the threshold, the first seated frame reports the achievement again and
    // switches it off once more.
    SetEnabled(true);
  });
}

void PlayerPostureTracker::OnUpdate() {
  if (!playerIsSitting) return;
  Count(*this, GameState::Current()->totalTimeSpentSitting, Achievements::MinimumTimeSpentSittingForCouchPotato,
        &Achievements::UnlockCouchPotato);
}

void PlayerListeningToBandTracker::Describe(Type<PlayerListeningToBandTracker>& type) {
  type.Field("bandMusicAudioSource", &PlayerListeningToBandTracker::bandMusicAudioSource);
}

// Ties the trigger zone to the reach of the music. The range is read once, so a later change to it
// does not move the zone.
void PlayerListeningToBandTracker::OnStarted() { Get<CircleCollider>()->SetRadius(bandMusicAudioSource->range); }

void PlayerListeningToBandTracker::OnTriggerEnter(Collider& other) {
  if (!other.object.HasTag(Tags::Player)) return;
  Log::Info("Now listening to band");
  playerIsListening = true;
}

void PlayerListeningToBandTracker::OnTriggerExit(Collider& other) {
  if (!other.object.HasTag(Tags::Player)) return;
  Log::Info("Stopped listening to band");
  playerIsListening = false;
}

void PlayerListeningToBandTracker::OnUpdate() {
  if (!playerIsListening) return;
  Count(*this, GameState::Current()->totalTimeSpentListeningToTheBand,
        Achievements::MinimumTimeSpentListeningForGroupie, &Achievements::UnlockGroupie);
}

void CommercialWatchTimeTracker::OnTriggerEnter(Collider& other) {
  if (other.object.HasTag(Tags::Player)) playerIsWatching = true;
}

void CommercialWatchTimeTracker::OnTriggerExit(Collider& other) {
  if (!other.object.HasTag(Tags::Player)) return;
  playerIsWatching = false;
  // The time must come from one stay: after 100 of the needed 120, stepping out costs all 100.
  // Looking away or losing the Player scope only pauses the count, since OnUpdate then returns
  // without a reset.
  uninterruptedWatchTime = 0;
}

void CommercialWatchTimeTracker::OnUpdate() {
  if (!playerIsWatching || InputScopes::ActiveScope() != InputScope::Player) return;
  const auto player = SceneBindings::Instance()->player;
  // The player must look towards this object. With the commercial at x 3 and the player at x 5 the
  // right side is true, so looking left counts; at equal x, looking left does not count.
  if (player->IsLookingToTheLeft() != (Position().x < player->Position().x)) return;
  Count(*this, uninterruptedWatchTime, Achievements::MinimumUninterruptedWatchTimeForConsumer,
        &Achievements::UnlockConsumer);
}

}  // namespace sorvane
