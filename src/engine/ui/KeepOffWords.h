// Keeps the interface in the world off what must be read or seen beneath it. Once a frame, when all has moved and
// before it is drawn, every world canvas that shows text moves up, or failing that down, as little as it must to keep
// off the words painted on the sprites shown now, off the faces of the figures drawn, off the markers in the world,
// off the texts of the screen's interface and the panels they stand on, and off the world canvases before it by order
// and then age. A canvas within
// another moves with it, and is kept off all that as a part of it, as a bubble's tail; so is a marker with its own
// interface, and a marker that points down, with its own, goes down first.
// Below a face is its figure's body: what meets a face on its way down stands beside it instead.
// The ways hold until the next frame.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Canvas;
class SpriteRenderer;

/// A sprite that shows the way or a key in the world, such as a waymark or an arrow on the stairs: the interface in
/// the world keeps off it while it shows, as off painted words.
class KeptClear : public Component {
 public:
  /// Those that are enabled on active objects.
  static const std::vector<KeptClear*>& Live();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

/// The face of a figure that the sprite on its object draws: `width` across over the object's place, from `below` the
/// top of what the sprite shows now, beneath the outline and the hair, `height` down. The interface in the world keeps
/// off it while it is drawn, for a face is read as words are.
class Face : public Component {
 public:
  static void Describe(Type<Face>& type);
  /// Those that are enabled on active objects.
  static const std::vector<Face*>& Live();

  /// Where it is drawn in the world, if it is.
  std::optional<Rect> Drawn() const;

  /// In world units.
  float width = 0.375f, height = 0.375f, below = 0.1875f;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

/// The words painted on the sprite as it is drawn now, each with the ground that it is painted on: two pixels of the
/// sprite round it, as the plate of a sign leaves round its letters. The interface in the world keeps off them.
std::vector<Rect> WordsOnTheirGround(const SpriteRenderer& renderer);

class KeepOffWords {
 public:
  static KeepOffWords& Current();
  /// Makes the ways at the end of every frame of the current world, which has one from its first canvas on.
  KeepOffWords();

  /// How far the canvas, or the world canvas that it is in, moved at the end of the last frame.
  Vec2 MoveOf(const Canvas& canvas) const;

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);

 private:
  void MakeWays();

  /// The enabled canvases, of which those in the world are asked for.
  std::vector<Ref<Canvas>> canvases_;
  /// By the serial of each world canvas that moved.
  std::map<std::uint64_t, Vec2> moves_;
  /// The markers drawn aside with their own interface in the last frame.
  std::vector<Ref<SpriteRenderer>> asides_;
  bool making_ = false;
};

}  // namespace engine
