// The components of this folder that content can name.
#include "effects/Clouds.h"
#include "effects/Commercials.h"
#include "effects/DisplayComponents.h"
#include "effects/FadingForeground.h"
#include "effects/FlashingLight.h"
#include "effects/GunShotVFX.h"
#include "effects/HighlightMode.h"
#include "effects/Lights.h"
#include "effects/Outlines.h"
#include "effects/Parallaxers.h"
#include "effects/ParticleAttractors.h"
#include "effects/ParticleSwitches.h"
#include "effects/Rain.h"
#include "engine/core/TypeRegistry.h"

namespace sorvane {

// Lists the concrete components one by one; a new one in this folder needs its own line to be
// named by content. ParticleAttractor and VideoSettingGate are absent because their pure virtual
// methods keep them from being created, and FadingSprite appears only through its two subclasses.
// Some types have a static Describe and others, such as HighlightMode, have none, so Add has to
// accept both.
void RegisterEffectsTypes(engine::TypeRegistry& types) {
  types.Add<Clouds>();
  types.Add<CloudReflectionSpawner>();
  types.Add<CloudLayerLimiter>();
  types.Add<CommercialBillboard>();
  types.Add<CommercialManager>();
  types.Add<rotation>();
  types.Add<CustomRenderQueue>();
  types.Add<FontFix>();
  types.Add<ShowItemIdentifier>();
  types.Add<FPSDisplay>();
  types.Add<InspectorNote>();
  types.Add<TurboMode>();
  types.Add<OptimizeTextureSizes>();
  types.Add<FadingForeground>();
  types.Add<FadingForegroundAttachedSprite>();
  types.Add<IgnoreTriggerExitHere>();
  types.Add<FlashingLight>();
  types.Add<LightTrigger>();
  types.Add<GunShotVFX>();
  types.Add<HighlightMode>();
  types.Add<MotionDetectorLight>();
  types.Add<WhiteOut>();
  types.Add<Daylight>();
  types.Add<AmbientLightController>();
  // It has no members; being present on an object is all it tells.
  types.Add<AlarmLightIdentifier>();
  types.Add<LightQualityOverride>();
  types.Add<Outlines>();
  types.Add<Parallaxers>();
  // The four attractors inherit one Describe, which is written for their base class and covers
  // target and speed.
  types.Add<particleAttractorLinear>();
  types.Add<particleAttractorMove>();
  types.Add<particleAttractorSpherical>();
  types.Add<particleAttractorSelf>();
  types.Add<ParticlesTrigger>();
  types.Add<PlayParticleEffect>();
  types.Add<ParticlesDisabler>();
  types.Add<ReflectionsDisabler>();
  types.Add<RainEmission>();
  types.Add<RainCollision>();
  types.Add<CropRainWhileFadedOut>();
  types.Add<RainParticlesByPlatform>();
}

}  // namespace sorvane
