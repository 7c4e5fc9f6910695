#include "engine/graphics/SdlPainter.h"

#include <SDL_opengl.h>

#include <cstring>

#include "engine/core/Memory.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

/// A picture that has not been drawn for so long goes from the device, so that a scene left behind soon gives its
/// pictures back. Counted in the world's frames, however few of them are drawn.
constexpr std::int64_t kFramesToKeepUnused = 2 * kFramesPerSecond;

/// Rounds the edges rather than the size, so that neighbours neither overlap nor leave a seam.
SDL_Rect Rounded(const Rect& area) {
  const Vec2i min = glm::floor(area.Min() + 0.5f), max = glm::floor(area.Max() + 0.5f);
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

SDL_BlendMode ToSdl(Blend blend) {
  constexpr SDL_BlendMode kModes[] = {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD, SDL_BLENDMODE_MUL, SDL_BLENDMODE_NONE};
  return kModes[static_cast<int>(blend)];
}

/// Drops the whole texels of one axis that fall outside 0..limit. Left to crop a stretched picture by itself, the
/// software renderer first scales all of it.
void Crop(float& sourceStart, float& sourceLength, float& start, float& length, float limit, bool flipped) {
  const float texel = length / sourceLength;
  const float before = std::max(0.f, std::floor(-start / texel));
  const float after = std::max(0.f, std::floor((start + length - limit) / texel));
  sourceStart += flipped ? after : before;
  sourceLength -= before + after;
  start += before * texel;
  length = sourceLength * texel;
}

}  // namespace

SdlPainter::Drawing SdlPainter::DrawingOf(SDL_Renderer& renderer) {
  if (SDL_RendererInfo info; SDL_GetRendererInfo(&renderer, &info) == 0 && info.flags & SDL_RENDERER_SOFTWARE)
    return Drawing::SdlsOwn;
  // OpenGL without a graphics card calls itself accelerated; only its driver's name tells.
  const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
  const auto* driver = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
  return driver && (std::strstr(driver, "llvmpipe") || std::strstr(driver, "softpipe")) ? Drawing::OpenGlOnProcessor
                                                                                        : Drawing::GraphicsCard;
}

SdlPainter::Options SdlPainter::OptionsFor(Drawing drawing) {
  return {.isSlow = drawing != Drawing::GraphicsCard, .skipsClearCopiesOpaque = drawing == Drawing::OpenGlOnProcessor};
}

Vec2i SdlPainter::Size() const {
  if (Target()) return Target()->size;
  Vec2i size;
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

void SdlPainter::Fill(const Rect& area, Color color, Blend blend) {
  const SDL_Rect rect = Rounded(area);
  if (SDL_RectEmpty(&rect) || !Shows(area, area, {color, blend})) return;
  const Pixel pixel = Pixel::From(color);
  SDL_SetRenderDrawColor(renderer_.get(), pixel.r, pixel.g, pixel.b, pixel.a);
  if (blend == Blend::Replace && area == VisibleArea() && area.Size() == Vec2(Size())) {
    SDL_RenderClear(renderer_.get());
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_.get(), ToSdl(blend));
  SDL_RenderFillRect(renderer_.get(), &rect);
}

void SdlPainter::Draw(const Texture& texture, const Rect& source, const Rect& destination, const Brush& brush) {
  if (!Shows(source, destination, brush)) return;
  Upload& upload = textures_[texture.Id()];
  SDL_Texture* uploaded = Prepare(upload, texture.Size(), SDL_TEXTUREACCESS_STATIC);
  if (std::exchange(upload.version, texture.Version()) != texture.Version()) {
    SDL_UpdateTexture(uploaded, nullptr, texture.Pixels().data(), texture.Size().x * sizeof(Pixel));
    upload.picture = texture.Lifetime();
    upload.shown.clear();
    if (options_.releasesUploaded) texture.ReleasePixels();
    upload.released = !texture.HoldsPixels();
    if (upload.released)
      releasedBytes_ += static_cast<std::size_t>(texture.Size().x) * texture.Size().y * sizeof(Pixel);
  }
  const Placed placed = Place(source, destination, brush);
  if (SDL_RectEmpty(&placed.from) || SDL_RectEmpty(&placed.to)) return;
  // Without a graphics card every pixel costs. A clear texel leaves the picture as it is, and an opaque part drawn over
  // it replaces it, which is cheaper than blending and gives the same pixels.
  const bool blends = brush.blend == Blend::Alpha || brush.blend == Blend::Add;
  if (!options_.skipsClearCopiesOpaque || !blends || brush.rotation != 0 || !texture.Coverages())
    return Copy(uploaded, placed, brush);
  const SDL_Rect part = Rounded(source);
  // Beyond its edges a picture repeats its outermost texels.
  const SDL_Rect whole{0, 0, texture.Size().x, texture.Size().y};
  if (SDL_Rect inside; !SDL_IntersectRect(&part, &whole, &inside) || !SDL_RectEquals(&inside, &part))
    return Copy(uploaded, placed, brush);
  const Shown& shown = ShownOf(upload, texture, part);
  if (SDL_RectEmpty(&shown.texels)) return;
  Brush drawn = brush;
  if (shown.opaque && brush.blend == Blend::Alpha && Pixel::From(brush.color).a == 255) drawn.blend = Blend::Replace;
  constexpr float kWorthCutting = 0.8f;
  if (shown.texels.w * shown.texels.h >= kWorthCutting * part.w * part.h) return Copy(uploaded, placed, drawn);
  // Clipped rather than drawn from a smaller part, so that every pixel takes its texel from the same place. The clip
  // is worked out from the whole texels and pixels that SDL is given: for a part cut between texels, they stretch
  // unlike the part asked for, by up to half a texel at each edge. A pixel to spare on each side covers the renderer's
  // own rounding.
  const auto& [from, to] = placed;
  const SDL_Rect& texels = shown.texels;
  const Vec2 perTexel = Vec2(to.w, to.h) / Vec2(from.w, from.h);
  const Vec2 before(brush.flipX ? from.x + from.w - (texels.x + texels.w) : texels.x - from.x,
                    brush.flipY ? from.y + from.h - (texels.y + texels.h) : texels.y - from.y);
  const Vec2 corner = Vec2(to.x, to.y) + before * perTexel;
  constexpr float kSpare = 1;
  const ClipScope clip(*this,
                       Rect::FromCorners(corner - kSpare, corner + Vec2(texels.w, texels.h) * perTexel + kSpare));
  Copy(uploaded, placed, drawn);
}

/// Of a part that lies within the picture.
const SdlPainter::Shown& SdlPainter::ShownOf(Upload& upload, const Texture& texture, const SDL_Rect& part) {
  const auto [entry, isNew] = upload.shown.try_emplace({part.x, part.y, part.w, part.h});
  Shown& shown = entry->second;
  if (!isNew) return shown;
  constexpr int kSquare = Texture::kCoverageSquare;
  const std::vector<Texture::Coverage>& coverage = *texture.Coverages();
  const Vec2i squares = (texture.Size() + kSquare - 1) / kSquare;
  const Vec2i min{part.x, part.y}, max{part.x + part.w, part.y + part.h};
  Vec2i shownMin = max, shownMax = min;
  shown.opaque = true;
  for (int y = min.y / kSquare; y * kSquare < max.y; ++y) {
    for (int x = min.x / kSquare; x * kSquare < max.x; ++x) {
      const Texture::Coverage square = coverage[static_cast<std::size_t>(y) * squares.x + x];
      shown.opaque = shown.opaque && square == Texture::Coverage::All;
      if (square == Texture::Coverage::None) continue;
      shownMin = glm::min(shownMin, glm::max(Vec2i(x, y) * kSquare, min));
      shownMax = glm::max(shownMax, glm::min(Vec2i(x + 1, y + 1) * kSquare, max));
    }
  }
  shown.texels = shownMin.x < shownMax.x && shownMin.y < shownMax.y
                     ? SDL_Rect{shownMin.x, shownMin.y, shownMax.x - shownMin.x, shownMax.y - shownMin.y}
                     : SDL_Rect{};
  return shown;
}

void SdlPainter::Draw(const Surface& surface, const Rect& source, const Rect& destination, const Brush& brush) {
  if (Shows(source, destination, brush)) Copy(TextureOf(surface), Place(source, destination, brush), brush);
}

bool SdlPainter::Shows(const Rect& source, const Rect& destination, const Brush& brush) const {
  const Rect visible = VisibleArea();
  if (std::min({source.width, source.height, destination.width, destination.height, visible.width, visible.height}) <=
      0) {
    return false;
  }
  if (brush.color.a <= 0 && (brush.blend == Blend::Alpha || brush.blend == Blend::Add)) return false;
  return brush.rotation != 0 || destination.Overlaps(visible);
}

SdlPainter::Placed SdlPainter::Place(Rect source, Rect destination, const Brush& brush) const {
  if (brush.rotation == 0) {
    const Vec2 limit = Size();
    Crop(source.x, source.width, destination.x, destination.width, limit.x, brush.flipX);
    Crop(source.y, source.height, destination.y, destination.height, limit.y, brush.flipY);
  }
  return {Rounded(source), Rounded(destination)};
}

void SdlPainter::Copy(SDL_Texture* texture, const Placed& placed, const Brush& brush) {
  const auto& [from, to] = placed;
  if (SDL_RectEmpty(&from) || SDL_RectEmpty(&to)) return;

  const Pixel tint = Pixel::From(brush.color);
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  SDL_SetTextureBlendMode(texture, ToSdl(brush.blend));
  const auto flip =
      static_cast<SDL_RendererFlip>((brush.flipX ? SDL_FLIP_HORIZONTAL : 0) | (brush.flipY ? SDL_FLIP_VERTICAL : 0));
  SDL_RenderCopyEx(renderer_.get(), texture, &from, &to, -brush.rotation, nullptr, flip);
}

SDL_Texture* SdlPainter::Prepare(Upload& upload, Vec2i size, SDL_TextureAccess access) {
  upload.lastUse = Time::Frame();
  if (!upload.texture || upload.size != size) {
    upload.texture =
        Own(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, access, size.x, size.y), "make a texture");
    upload.size = size;
    SDL_SetTextureScaleMode(upload.texture.get(), SDL_ScaleModeNearest);
  }
  return upload.texture.get();
}

SDL_Texture* SdlPainter::TextureOf(const Surface& surface) {
  return Prepare(surfaces_[surface.id], surface.size, SDL_TEXTUREACCESS_TARGET);
}

void SdlPainter::ApplyClip(const std::optional<Rect>& area) {
  const SDL_Rect rect = Rounded(area.value_or(Rect{}));
  SDL_RenderSetClipRect(renderer_.get(), area ? &rect : nullptr);
}

void SdlPainter::ApplyTarget(const std::optional<Surface>& target) {
  SDL_SetRenderTarget(renderer_.get(), target ? TextureOf(*target) : nullptr);
}

Texture SdlPainter::Capture() const {
  Texture picture(Size());
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.Edit().data(),
                           picture.Size().x * sizeof(Pixel)) != 0) {
    ThrowSdlError("read the screen");
  }
  for (Pixel& pixel : picture.Edit()) pixel.a = 255;
  return picture;
}

void SdlPainter::Present() {
  constexpr std::size_t kWorthGivingBack = 16 << 20;
  SDL_RenderPresent(renderer_.get());
  ForgetUnused();
  if (releasedBytes_ > kWorthGivingBack) {
    releasedBytes_ = 0;
    GiveBackFreedMemory();
  }
}

void SdlPainter::ForgetUnused() {
  const auto unused = [now = Time::Frame()](const Upload& upload) {
    return now - upload.lastUse > kFramesToKeepUnused;
  };
  // A picture whose pixels have gone stays for as long as it lives: reading it again would stall a frame.
  std::erase_if(textures_, [&](const auto& entry) {
    return entry.second.picture.expired() || (unused(entry.second) && !entry.second.released);
  });
  std::erase_if(surfaces_, [&](const auto& entry) { return unused(entry.second); });
}

void SdlPainter::ForgetTextures() {
  textures_.clear();
  surfaces_.clear();
}

}  // namespace engine
