/*
 * Draws one frame: sorts the active renderers into screen space, the world and the cameras'
 * stages, loads their pictures, then lets each enabled camera draw its share. Cameras with render
 * textures go first, so that the screen's cameras find those pictures finished. Within a camera
 * the sorting layers decide where lighting begins and ends. The lists of renderers are built anew
 * for each frame.
 */
#include "engine/graphics/Frame.h"

#include "engine/core/Find.h"
#include "engine/core/Guard.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Lighting.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Texture.h"

namespace engine {
namespace {

using Renderers = std::vector<Renderer*>;

void DrawAll(std::span<Renderer* const> renderers, Painter& painter, const View& view) {
  for (Renderer* renderer : renderers) Guarded(*renderer, [&] { renderer->Draw(painter, view); });
}

Renderers SeenBy(const Camera& camera, const View& view, const Renderers& renderers) {
  Renderers seen;
  for (Renderer* renderer : renderers) {
    // A camera's own target is left out, since it would be read while it is being drawn into.
    if (renderer != camera.targetTexture.Get() && renderer->MayShowIn(view.bounds)) seen.push_back(renderer);
  }
  // The serial settles ties, so equal renderers do not change places between frames. DrawCamera's
  // binary searches rely on the layer coming first.
  std::ranges::sort(seen, {}, [](const Renderer* each) {
    return std::tuple(each->sortingLayer, each->sortingOrder, each->Serial());
  });
  return seen;
}

void DrawCamera(const Camera& camera, const Renderers& renderers, Painter& painter) {
  const int coarseness = camera.targetTexture ? camera.targetTexture->Coarseness(painter) : 1;
  const Rect area = camera.PixelArea(coarseness);
  // This also keeps GetView from dividing by an orthographicSize of zero.
  if (area.width < 1 || area.height < 1 || camera.orthographicSize <= 0) return;
  // The clip is declared after the target and so ends before it, while the surface it belongs to
  // is still being drawn on.
  std::optional<Painter::TargetScope> target;
  if (camera.targetTexture) target.emplace(painter, camera.targetTexture->GetSurface(painter));
  std::optional<Painter::ClipScope> clip;
  if (area != painter.VisibleArea()) {
    // Only a texture is blackened here. DrawFrame has already done so for the screen, and doing it
    // again would wipe out the cameras drawn before.
    if (target) painter.Fill(painter.VisibleArea(), kBlack, Blend::Replace);
    clip.emplace(painter, area);
  }
  painter.Fill(area, camera.background, Blend::Replace);

  View view = camera.GetView(coarseness);
  const Renderers seen = SeenBy(camera, view, renderers);
  // From here on renderers are drawn without lighting. For a stage that is the whole list.
  auto unlit = seen.begin();
  if (!camera.stage) {
    unlit = std::ranges::lower_bound(seen, SortingLayer("Overlay"), {}, &Renderer::sortingLayer);
    Lighting& lighting = PerWorld<Lighting>();
    // Gather comes before Shield and Apply, which use what it collects.
    view.ambient = lighting.Gather(view);
    // BG/near must not sort behind Overlay, or the range from near to unlit would run backwards.
    const auto near = std::ranges::lower_bound(seen, SortingLayer("BG/near"), {}, &Renderer::sortingLayer);
    DrawAll({seen.begin(), near}, painter, view);
    if (near != seen.begin()) lighting.Shield(painter, view);
    DrawAll({near, unlit}, painter, view);
    // This multiplies all that is in the picture by now, the background too, so the overlay has to
    // wait until after it.
    lighting.Apply(painter, view);
    view.ambient = kWhite;
  }
  DrawAll({unlit, seen.end()}, painter, view);
}

/// A new scene's pictures are decoded side by side before its first frame, not one after another while it is drawn.
void LoadPicturesTogether(const Renderers& renderers) {
  std::vector<const Asset<Texture>*> waiting;
  for (const Renderer* renderer : renderers) {
    const Asset<Texture>* picture = renderer->Picture();
    if (!picture) continue;
    // One already read is fetched at once, which spares looking it up in every frame to come.
    if (picture->IsLoaded()) {
      picture->Get();
    } else if (std::ranges::none_of(waiting, [&](const auto* each) { return each->Name() == picture->Name(); })) {
      waiting.push_back(picture);
    }
  }
  // A single picture gains nothing from being started ahead; Get below reads it.
  if (waiting.size() > 1) {
    for (const Asset<Texture>* picture : waiting) Texture::StartDecoding(picture->Name());
  }
  for (const Asset<Texture>* picture : waiting) picture->Get();
  // What was started for a sprite that went before it was drawn is not kept waiting.
  Texture::DropDecoded();
}

}  // namespace

void DrawFrame(Painter& painter) {
  const auto cameras = FindAll<Camera>();
  // Finds the first camera whose stage holds the object, or null for the world. Disabled cameras
  // count too, so their stages do not spill into the world's picture.
  const auto stageOf = [&](const Object& object) -> const Object* {
    const auto owner = std::ranges::find_if(
        cameras, [&](const Ref<Camera>& camera) { return camera->stage && object.IsWithin(*camera->stage); });
    return owner == cameras.end() ? nullptr : (*owner)->stage.Get();
  };
  // The null key holds the world's renderers, and a camera without a stage looks up that same key.
  std::map<const Object*, Renderers> byStage;
  Renderers onScreen, all;
  for (const auto& renderer : FindAll<Renderer>()) {
    if (!renderer->IsActiveAndEnabled()) continue;
    (renderer->IsInScreenSpace() ? onScreen : byStage[stageOf(renderer->object)]).push_back(renderer.Get());
    all.push_back(renderer.Get());
  }
  LoadPicturesTogether(all);

  const Rect screen = painter.VisibleArea();
  const auto drawCameras = [&](bool intoTextures) {
    for (const auto& camera : cameras) {
      if (!camera->IsEnabled() || bool(camera->targetTexture) != intoTextures) continue;
      Guarded(*camera, [&] { DrawCamera(*camera, byStage[camera->stage.Get()], painter); });
    }
  };
  drawCameras(true);
  painter.Fill(screen, kBlack, Blend::Replace);
  drawCameras(false);

  // Sorting layers play no part in screen space.
  std::ranges::sort(onScreen, {}, [](const Renderer* each) { return std::pair(each->sortingOrder, each->Serial()); });
  DrawAll(onScreen, painter, {.bounds = screen, .origin = {0, screen.height}});
}

}  // namespace engine
