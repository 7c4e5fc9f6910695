#include "engine/graphics/Texture.h"

#include <SDL_image.h>

#include <atomic>

#include "engine/assets/Content.h"
#include "engine/graphics/SdlHandles.h"

namespace engine {
namespace {

std::string FileOf(std::string_view name) { return fmt::format("sprites/{}.png", name); }

std::uint64_t NewId() {
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
  return count;
}

}  // namespace

Pixel Pixel::From(Color color) {
  const auto toByte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
  return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

Texture::Texture(Vec2i size) : size_(size), pixels_(static_cast<std::size_t>(size.x) * size.y), id_(NewId()) {}

bool Texture::Exists(std::string_view name) { return Content::Current().Exists(FileOf(name)); }

std::shared_ptr<const Texture> Texture::Load(std::string_view name) {
  const auto bytes = Content::Current().Read(FileOf(name));
  return bytes ? std::make_shared<Texture>(FromPng(*bytes)) : nullptr;
}

Texture Texture::FromPng(std::string_view bytes) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  const auto decoded = Own(IMG_LoadTyped_RW(stream, 1, "PNG"), "read the picture");
  const auto rgba = Own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), "convert the picture");
  Texture texture({rgba->w, rgba->h});
  SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                    texture.pixels_.data(), rgba->w * sizeof(Pixel));
  return texture;
}

std::string Texture::ToPng() const {
  const auto surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels_.data()), size_.x, size_.y, 32,
                                                              size_.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                           "wrap the picture");
  std::string bytes;
  SDL_RWops stream{.write = AppendToString};
  stream.hidden.unknown.data1 = &bytes;
  if (IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) ThrowSdlError("encode the picture");
  return bytes;
}

}  // namespace engine
