#include "engine/graphics/Texture.h"

#include <SDL_image.h>

#include <atomic>
#include <future>
#include <map>

#include "engine/assets/Content.h"
#include "engine/graphics/SdlHandles.h"

namespace engine {
namespace {

std::string FileOf(std::string_view name) { return fmt::format("sprites/{}.png", name); }

std::uint64_t NewId() {
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

/// Started on the main thread and taken there by Load.
std::map<std::string, std::future<Texture>, std::less<>>& Decoding() {
  static std::map<std::string, std::future<Texture>, std::less<>> decoding;
  return decoding;
}

bool decodesAhead = false;

std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
  return count;
}

}  // namespace

Pixel Pixel::From(Color color) {
  const auto toByte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
  return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

Texture::Texture(Vec2i size) : size_(size), pixels_(std::make_shared<Pixel[]>(Count())), id_(NewId()) {}

bool Texture::Exists(std::string_view name) { return Content::Current().Exists(FileOf(name)); }

std::shared_ptr<const Texture> Texture::Load(std::string_view name) {
  if (const auto started = Decoding().find(name); started != Decoding().end()) {
    std::future<Texture> decoded = std::move(started->second);
    Decoding().erase(started);
    auto texture = std::make_shared<Texture>(decoded.get());
    texture->name_ = name;
    return texture;
  }
  const auto bytes = Content::Current().Read(FileOf(name));
  if (!bytes) return nullptr;
  auto texture = std::make_shared<Texture>(FromPng(*bytes));
  texture->name_ = name;
  return texture;
}

void Texture::StartDecoding(std::string_view name) {
  if (Decoding().contains(name)) return;
  auto bytes = Content::Current().Read(FileOf(name));
  if (!bytes) return;
  // The decoder sets itself up on first use, which must not happen on two threads at once.
  IMG_Init(IMG_INIT_PNG);
  Decoding().emplace(name, std::async(std::launch::async, [bytes = std::move(*bytes)] { return FromPng(bytes); }));
}

bool Texture::DecodesAhead() { return decodesAhead; }
void Texture::SetDecodingAhead(bool on) { decodesAhead = on; }
void Texture::DropDecoded() { Decoding().clear(); }

Texture Texture::FromPng(std::string_view bytes) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  auto decoded = Own(IMG_LoadTyped_RW(stream, 1, "PNG"), "read the picture");
  // A picture with an alpha channel needs no conversion, and keeps the decoder's pixels: a large sheet is never in
  // memory twice.
  SdlPtr<SDL_Surface> converted;
  if (decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
    converted = Own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), "convert the picture");
  }
  std::shared_ptr<SDL_Surface> rgba(converted ? converted.release() : decoded.release(), SDL_FreeSurface);
  Texture texture({0, 0});
  texture.size_ = {rgba->w, rgba->h};
  if (rgba->pitch == rgba->w * static_cast<int>(sizeof(Pixel))) {
    texture.pixels_ = std::shared_ptr<Pixel[]>(rgba, static_cast<Pixel*>(rgba->pixels));
  } else {
    texture.pixels_ = std::make_shared<Pixel[]>(texture.Count());
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      texture.pixels_.get(), rgba->w * sizeof(Pixel));
  }
  return texture;
}

Pixel Texture::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= size_.x || y >= size_.y) throw std::out_of_range("A pixel outside the picture");
  return Held()[static_cast<std::size_t>(y) * size_.x + x];
}

void Texture::ReleasePixels() const {
  if (!name_.empty()) pixels_.reset();
}

std::span<Pixel> Texture::Held() const {
  if (!HoldsPixels()) {
    const auto bytes = Content::Current().Read(FileOf(name_));
    Texture again = bytes ? FromPng(*bytes) : Texture(size_);
    if (again.size_ != size_) {
      Log::Error("The picture {} has changed its size in the content", name_);
      again = Texture(size_);
    }
    pixels_ = std::move(again.pixels_);
  }
  return {pixels_.get(), Count()};
}

std::string Texture::ToPng() const {
  const auto surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(Held().data(), size_.x, size_.y, 32,
                                                              size_.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                           "wrap the picture");
  std::string bytes;
  SDL_RWops stream{.write = AppendToString};
  stream.hidden.unknown.data1 = &bytes;
  if (IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) ThrowSdlError("encode the picture");
  return bytes;
}

}  // namespace engine
