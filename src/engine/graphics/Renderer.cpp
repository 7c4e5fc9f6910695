/*
 * Registers the sorting fields, which derived renderers include through type.Base.
 */
#include "engine/graphics/Renderer.h"

namespace engine {

void Renderer::Describe(Type<Renderer>& type) {
  type.Field("sortingLayer", &Renderer::sortingLayer);
  type.Field("sortingOrder", &Renderer::sortingOrder);
}

}  // namespace engine
