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
  /// Who fills a renderer's pixels.
  enum class Drawing {
    GraphicsCard,
    /// OpenGL without a graphics card.
    OpenGlOnProcessor,
    /// SDL's own renderer, which blends and clips in ways of its own.
    SdlsOwn,
  };
  /// Asks the driver of the current OpenGL context too: call it on a renderer that has just been made.
  static Drawing DrawingOf(SDL_Renderer& renderer);

  struct Options {
    /// See Painter::IsSlow.
    bool isSlow = false;
    /// Leaves out the squares of a picture that are wholly clear, and copies rather than blends a part that is
    /// opaque. It saves filling where the processor fills every pixel, and on OpenGL it gives the same pixels.
    bool skipsClearCopiesOpaque = false;
    /// Lets a picture's pixels go once they are uploaded, and keeps the upload for as long as the picture lives rather
    /// than reading the pixels again later.
    bool releasesUploaded = false;
  };
  /// What suits a window's renderer.
  static Options OptionsFor(Drawing drawing);

  SdlPainter(SdlPtr<SDL_Renderer> renderer, const Options& options)
      : renderer_(std::move(renderer)), options_(options) {}

  using Painter::Draw;
  Vec2i Size() const override;
  bool IsSlow() const override { return options_.isSlow; }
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

  struct Placed {
    SDL_Rect from, to;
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
  /// The rectangles that SDL is given, in whole texels and pixels. Those texels that fall wholly beyond the edges of
  /// the target are left out, unless the picture turns.
  Placed Place(Rect source, Rect destination, const Brush& brush) const;
  void Copy(SDL_Texture* texture, const Placed& placed, const Brush& brush);

  SdlPtr<SDL_Renderer> renderer_;
  Options options_;
  /// The pixels of pictures let go since the freed memory was last given back.
  std::size_t releasedBytes_ = 0;
  std::unordered_map<std::uint64_t, Upload> textures_, surfaces_;
};

}  // namespace engine
