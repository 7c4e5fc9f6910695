// The components of this folder that content can name.
#include "engine/core/TypeRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light2D.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Reflection.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/StillScreen.h"
#include "engine/graphics/VideoPlayer.h"

namespace engine {

// A new component needs its own line here. PixelPerfectCamera, PostProcessing, RenderTexture and
// SpriteMask have no header of their own in the includes above: they come in through the others.
// The entries run alphabetically.
void RegisterGraphicsTypes(TypeRegistry& types) {
  types.Add<Camera>();
  types.Add<Light2D>();
  types.Add<ParticleSystem>();
  types.Add<PixelPerfectCamera>();
  types.Add<PostProcessing>();
  types.Add<Reflection>();
  types.Add<RenderTexture>();
  types.Add<SpriteMask>();
  types.Add<SpriteRenderer>();
  types.Add<StillScreen>();
  types.Add<VideoPlayer>();
}

}  // namespace engine
