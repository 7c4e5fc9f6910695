/*
 * Loads pictures from PNG content, on decoder threads ahead of need or on the spot, and writes
 * them back to PNG. StartDecoding reads the bytes and queues a job; Load takes that job's result,
 * or reads and decodes the file itself if there is none. The main thread and the decoders share
 * the queue and the count of running decoders under one mutex, while the table of jobs by name
 * belongs to the main thread alone. A named picture may let its pixels go, and Held reads them
 * again when they are next asked for.
 */
#include "engine/graphics/Texture.h"

#include <SDL_image.h>

#include <atomic>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <optional>

#include "engine/assets/Content.h"
#include "engine/graphics/SdlHandles.h"

namespace engine {
namespace {

std::string FileOf(std::string_view name) { return fmt::format("sprites/{}.png", name); }

std::uint64_t NewId() {
  // Atomic because FromPng makes textures on the decoder threads too. The first id is 1.
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

/// Pictures waiting to be decoded, a few at a time, on threads of their own. Started, cancelled and taken on the
/// main thread, and taken from the queue by the decoders.
class Decodes {
 public:
  void Start(std::string_view name, std::string bytes) {
    // A picture asked for twice is decoded once, and the count tells Cancel how many still want
    // it.
    if (const auto known = jobs_.find(name); known != jobs_.end()) {
      ++known->second->wanted;
      return;
    }
    // The job is complete, future included, before it is queued: a decoder may take it as soon as
    // the lock is free.
    auto job = std::make_shared<Job>();
    job->bytes = std::move(bytes);
    job->result = job->promise.get_future();
    jobs_.emplace(name, job);
    const std::lock_guard lock(mutex_);
    queue_.push_back(job);
    // Checked under the lock with which a decoder finds the queue empty and lowers the count. So a
    // running decoder will still see the new job, or has already been counted out and another is
    // started.
    if (running_ < kDecodersAtOnce) {
      ++running_;
      // The future must be kept: destroying one from std::async waits for its thread, and Start
      // would block until the decoding was done.
      decoders_.push_back(std::async(std::launch::async, [this] { Decode(); }));
    }
  }

  /// Nothing if it was never started. Decodes it here if no decoder has come to it yet.
  std::optional<Texture> Take(std::string_view name) {
    const auto known = jobs_.find(name);
    if (known == jobs_.end()) return std::nullopt;
    const std::shared_ptr<Job> job = known->second;
    jobs_.erase(known);
    // Whoever removes the job from the queue decodes it, so it is never decoded twice. Otherwise a
    // decoder has it, and get waits for the result or throws here what the decoder caught.
    if (Unqueue(*job)) return Texture::FromPng(job->bytes);
    return job->result.get();
  }

  /// One that nobody wants any longer, and that no decoder has come to, is not decoded.
  void Cancel(std::string_view name) {
    const auto known = jobs_.find(name);
    if (known == jobs_.end() || --known->second->wanted > 0) return;
    // A job that a decoder has already taken stays in the table, where a later Take can still use
    // its result.
    if (Unqueue(*known->second)) jobs_.erase(known);
  }

  void Clear() {
    {
      const std::lock_guard lock(mutex_);
      queue_.clear();
    }
    // Waits for the decoders, each of which finishes the job in hand and then finds the queue
    // empty. The lock must be free by now, since they need it to leave.
    decoders_.clear();
    jobs_.clear();
  }

 private:
  static constexpr int kDecodersAtOnce = 2;

  struct Job {
    std::string bytes;
    std::promise<Texture> promise;
    std::future<Texture> result;
    int wanted = 1;
  };

  bool Unqueue(const Job& job) {
    const std::lock_guard lock(mutex_);
    return std::erase_if(queue_, [&](const auto& queued) { return queued.get() == &job; }) > 0;
  }

  void Decode() {
    for (;;) {
      std::shared_ptr<Job> job;
      {
        const std::lock_guard lock(mutex_);
        if (queue_.empty()) {
          --running_;
          return;
        }
        job = std::move(queue_.front());
        queue_.pop_front();
      }
      try {
        // Runs without the lock, so that the decoders work side by side and the main thread can go
        // on queuing.
        job->promise.set_value(Texture::FromPng(job->bytes));
      } catch (...) {
        job->promise.set_exception(std::current_exception());
      }
    }
  }

  std::map<std::string, std::shared_ptr<Job>, std::less<>> jobs_;
  std::mutex mutex_;
  std::deque<std::shared_ptr<Job>> queue_;
  int running_ = 0;
  // Declared last and so destroyed first, which waits for the threads while the mutex and the
  // queue they use still exist.
  std::vector<std::future<void>> decoders_;
};

Decodes& Decoding() {
  static Decodes decoding;
  return decoding;
}

bool decodesAhead = false;

std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
  // SDL counts objects here, not bytes; a number below count would be taken for a failed write.
  return count;
}

std::shared_ptr<const std::vector<Texture::Coverage>> CoverageOf(std::span<const Pixel> pixels, Vec2i size) {
  using Coverage = Texture::Coverage;
  constexpr int kSquare = Texture::kCoverageSquare;
  // Rounded up, so that a remainder gets a square of its own: with squares of 16, a width of 100
  // needs 7, the last one 4 texels wide.
  const Vec2i squares = (size + kSquare - 1) / kSquare;
  // What each square has seen so far: bit 0 a clear texel, bit 1 one that is not.
  std::vector<std::uint8_t> seen(static_cast<std::size_t>(squares.x) * squares.y);
  for (int y = 0; y < size.y; ++y) {
    const Pixel* row = pixels.data() + static_cast<std::size_t>(y) * size.x;
    std::uint8_t* squaresOfRow = seen.data() + static_cast<std::size_t>(y / kSquare) * squares.x;
    for (int x = 0; x < size.x; x += kSquare) {
      std::uint8_t found = 0;
      // A half-clear texel sets both bits, so it alone makes its square Some, just as a mix of
      // clear and opaque texels does.
      for (int i = x; i < std::min(x + kSquare, size.x); ++i) found |= row[i].a == 0 ? 1 : row[i].a == 255 ? 2 : 3;
      squaresOfRow[x / kSquare] |= found;
    }
  }
  auto coverage = std::make_shared<std::vector<Coverage>>(seen.size());
  for (std::size_t i = 0; i < seen.size(); ++i) {
    (*coverage)[i] = seen[i] == 1 ? Coverage::None : seen[i] == 2 ? Coverage::All : Coverage::Some;
  }
  return coverage;
}

}  // namespace

Texture::Texture(Vec2i size) : size_(size), pixels_(std::make_shared<Pixel[]>(Count())), id_(NewId()) {}

bool Texture::Exists(std::string_view name) { return Content::Current().Exists(FileOf(name)); }

std::shared_ptr<const Texture> Texture::Load(std::string_view name) {
  // The job leaves the table here, so a later Load of the same name reads the content again.
  if (std::optional<Texture> decoded = Decoding().Take(name)) {
    auto texture = std::make_shared<Texture>(std::move(*decoded));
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
  auto bytes = Content::Current().Read(FileOf(name));
  if (!bytes) return;
  // The decoder sets itself up on first use, which must not happen on two threads at once.
  IMG_Init(IMG_INIT_PNG);
  Decoding().Start(name, std::move(*bytes));
}

void Texture::CancelDecoding(std::string_view name) { Decoding().Cancel(name); }

bool Texture::DecodesAhead() { return decodesAhead; }
void Texture::SetDecodingAhead(bool on) { decodesAhead = on; }
void Texture::DropDecoded() { Decoding().Clear(); }

Texture Texture::FromPng(std::string_view bytes) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The stream reads the caller's bytes in place, so they must last until this returns; the 1 has
  // SDL_image close the stream.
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
    // Shares ownership with the surface, which is freed when the last holder of the pixels lets
    // go.
    texture.pixels_ = std::shared_ptr<Pixel[]>(rgba, static_cast<Pixel*>(rgba->pixels));
  } else {
    // Rows with padding are packed, as At and CoverageOf find a texel at y * width + x. A row of 5
    // pixels takes 20 bytes, whatever the pitch.
    texture.pixels_ = std::make_shared<Pixel[]>(texture.Count());
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      texture.pixels_.get(), rgba->w * sizeof(Pixel));
  }
  texture.coverage_ = CoverageOf({texture.pixels_.get(), texture.Count()}, texture.size_);
  return texture;
}

Pixel Texture::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= size_.x || y >= size_.y) throw std::out_of_range("A pixel outside the picture");
  return Held()[static_cast<std::size_t>(y) * size_.x + x];
}

void Texture::ReleasePixels() const {
  // Only Load gives a name, and without one there is no file to read the pixels from again. Spans
  // got from Held must not be used after this.
  if (!name_.empty()) pixels_.reset();
}

std::span<Pixel> Texture::Held() const {
  if (!HoldsPixels()) {
    const auto bytes = Content::Current().Read(FileOf(name_));
    // A picture that is missing, or has another size by now, is replaced by a new one of the old
    // size, so that Count and the bounds checked in At still fit the pixels.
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
  // The surface borrows the pixels without copying them, so they must stay held until the encoding
  // is done.
  const auto surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(Held().data(), size_.x, size_.y, 32,
                                                              size_.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                           "wrap the picture");
  std::string bytes;
  SDL_RWops stream{.write = AppendToString};
  stream.hidden.unknown.data1 = &bytes;
  // The 0 leaves the stream open: it lives on the stack and has no close function to call.
  if (IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) ThrowSdlError("encode the picture");
  return bytes;
}

}  // namespace engine
