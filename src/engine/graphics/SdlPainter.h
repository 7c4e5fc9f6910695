// The painter over an SDL renderer, with or without a graphics device. Private to the engine.
#pragma once

#include <array>
#include <map>
#include <unordered_map>

#include "engine/graphics/Painter.h"
#include "engine/graphics/SdlHandles.h"

namespace engine {

class SdlPainter final : public Painter {
 public:
  /// One that releases the pictures that it has uploaded keeps each on the device for as long as the picture lives,
  /// rather than reading it again later.
  SdlPainter(SdlPtr<SDL_Renderer> renderer, bool isSlow, bool releasesUploaded = false)
      : renderer_(std::move(renderer)),
        isSlow_(isSlow),
        releasesUploaded_(releasesUploaded),
        spares_(isSlow && !IsSdlsOwn(*renderer_)) {}

  using Painter::Draw;
  Vec2i Size() const override;
  bool IsSlow() const override { return isSlow_; }
  void Fill(const Rect& area, Color color, Blend blend) override;
  void Draw(const Texture& texture, const Rect& source, const Rect& destination, const Brush& brush) override;
  void Draw(const Surface& surface, const Rect& source, const Rect& destination, const Brush& brush) override;

  /// What has been drawn on the screen since the last Present.
  Texture Capture() const;
  /// Shows the frame, and frees what has not been drawn for a while.
  void Present();
  /// Frees what has not been drawn for a while, or belongs to a picture that has gone. Best called before a frame is
  /// drawn too, so that the pictures of a scene just left make room for those of the next.
  void ForgetUnused();
  /// For when the device has lost its textures.
  void ForgetTextures();

 private:
  /// What shows of a part of a picture.
  struct Shown {
    /// In texels; empty if every texel is clear.
    SDL_Rect texels;
    bool opaque;
  };

  struct Upload {
    SdlPtr<SDL_Texture> texture;
    Vec2i size;
    std::optional<std::uint64_t> version;
    std::int64_t lastUse = 0;
    std::weak_ptr<const void> picture;
    /// Whether the picture has let its pixels go.
    bool released = false;
    /// By the part of the picture drawn.
    std::map<std::array<int, 4>, Shown> shown;
  };

  void ApplyClip(const std::optional<Rect>& area) override;
  void ApplyTarget(const std::optional<Surface>& target) override;
  SDL_Texture* Prepare(Upload& upload, Vec2i size, SDL_TextureAccess access);
  SDL_Texture* TextureOf(const Surface& surface);
  bool Shows(const Rect& source, const Rect& destination, const Brush& brush) const;
  static const Shown& ShownOf(Upload& upload, const Texture& texture, const SDL_Rect& part);
  /// SDL's own renderer, which blends and clips in ways of its own.
  static bool IsSdlsOwn(SDL_Renderer& renderer);
  void Copy(SDL_Texture* texture, Rect source, Rect destination, const Brush& brush);

  SdlPtr<SDL_Renderer> renderer_;
  bool isSlow_;
  bool releasesUploaded_;
  /// Whether to spare blending where it makes no difference: OpenGL without a graphics card.
  bool spares_;
  /// The pixels of pictures let go since the freed memory was last given back.
  std::size_t releasedBytes_ = 0;
  std::unordered_map<std::uint64_t, Upload> textures_, surfaces_;
};

}  // namespace engine
