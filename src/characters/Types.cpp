// The components of this folder that content can name.
#include "characters/AnimationState.h"
#include "characters/AnimatorHelpers.h"
#include "characters/CharacterAnimation.h"
#include "characters/CharacterOrientation.h"
#include "characters/ExtraController.h"
#include "characters/ExtraSpawner.h"
#include "characters/ExtraTargets.h"
#include "characters/FallSafe.h"
#include "characters/Footsteps.h"
#include "characters/HoloDize.h"
#include "characters/NpcController.h"
#include "characters/NpcTargets.h"
#include "characters/PanicBehaviours.h"
#include "characters/PlayerAnimationTestCanvas.h"
#include "characters/PlayerController.h"
#include "characters/PlayerInputHandler.h"
#include "characters/PlayerParts.h"
#include "characters/Stairs.h"
#include "characters/StrollBehaviours.h"
#include "engine/core/TypeRegistry.h"

namespace sorvane {

// A new component needs its own line here, even when it only overrides a base class that is
// listed: PlayerIdle and PlayerMovement stand beside CharacterIdle and CharacterMovement.
// RandomStrollBehaviour is left out because its MovementRange is pure virtual and no instance of
// it can exist; the strollers derived from it are listed instead. Some entries work only together.
// The strollers look up ExtraBehaviourResourceManager for their turn to decide, and a flight of
// stairs takes Stairs, StairsTopBottom and BypassCheck, with StairsEntryCollider on the player.
void RegisterCharactersTypes(TypeRegistry& types) {
  types.Add<AnimationTracker>();
  types.Add<BackgroundStrollBehaviour>();
  types.Add<Backstage>();
  types.Add<BypassCheck>();
  types.Add<Character>();
  types.Add<CharacterAnimation>();
  types.Add<CharacterController>();
  types.Add<CharacterIdle>();
  types.Add<CharacterMovement>();
  types.Add<CharacterOrientation>();
  types.Add<DumbSameLevelPanicBehaviour>();
  types.Add<Extra>();
  types.Add<ExtraBehaviourResourceManager>();
  types.Add<ExtraController>();
  types.Add<ExtraSpawner>();
  types.Add<ExtraTargets>();
  types.Add<FallSafe>();
  types.Add<FlightBehaviour>();
  types.Add<FootStepDust>();
  types.Add<HoloDize>();
  types.Add<NpcController>();
  types.Add<NpcTargets>();
  types.Add<PlayerAnimationTestCanvas>();
  types.Add<PlayerController>();
  types.Add<PlayerIdle>();
  types.Add<PlayerInputHandler>();
  types.Add<PlayerMovement>();
  types.Add<RandomizeAnimationStart>();
  types.Add<RunToSafeRoomBehaviour>();
  types.Add<SameLevelStrollBehaviour>();
  types.Add<Stairs>();
  types.Add<StairsEntryCollider>();
  types.Add<StairsTopBottom>();
  types.Add<StationaryBehaviour>();
  types.Add<StepsCounter>();

  // These don't go through types: state behaviours have a registration of their own, so a new one
  // belongs here.
  StateBehaviour::Register<IdleAnimation>();
  StateBehaviour::Register<LoopingAnimation>();
  StateBehaviour::Register<OneShotAnimation>();
}

}  // namespace sorvane
