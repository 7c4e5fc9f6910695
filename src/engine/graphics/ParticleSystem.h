// Emits, moves and draws particles: rain, steam, sparks, dust. They draw on a random stream of their own, so the
// particles setting never changes the course of a game.
#pragma once

#include <span>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/graphics/SpriteRenderer.h"

namespace engine {

struct Particle {
  /// In the world, or relative to the system's object if the system is `local`.
  Vec2 position;
  Vec2 velocity;
  float age = 0;
  float lifetime = 1;
};

struct ParticleCollision {
  Ref<Object> other;
  Vec2 point;
  Vec2 velocity;
};

class ParticleSystem : public Renderer {
 public:
  static void Describe(Type<ParticleSystem>& type);

  /// These reach the systems below this object too. Stopping ends the emission; the living particles fly on.
  void Play();
  void Stop();
  void Clear() { particles_.clear(); }
  bool IsPlaying() const { return playing_; }

  void Emit(int count);
  /// One particle at a point of the world; without a velocity, it gets one as any other would.
  void EmitAt(Vec2 position, std::optional<Vec2> startVelocity = {});
  std::span<Particle> Particles() { return particles_; }

  void Draw(Painter& painter, const View& view) override;

  /// A particle has hit a collider, which ends it.
  Event<const ParticleCollision&> OnCollision;

  bool playOnEnable = true;
  /// Begins as if it had been playing for a lifetime.
  bool prewarm = false;
  /// Seconds of emission; 0 for no end.
  float duration = 0;
  /// Destroys the object once a limited emission and its particles are over.
  bool destroyWhenDone = false;
  /// Particles a second, and at once on Play.
  float rate = 10;
  int burst = 0;
  int maxParticles = 1000;
  /// The size of the box around the object in which particles appear.
  Vec2 area;
  /// The particles move with the object.
  bool local = false;

  /// The least and the most, in seconds.
  Vec2 lifetime{1, 1};
  /// Each particle gets the velocity, give or take up to the spread, turned with the object.
  Vec2 velocity;
  Vec2 spread;
  Vec2 acceleration;
  /// The share of its speed that a particle loses in a second.
  float drag = 0;
  /// Particles end on colliders whose tag begins with this; empty for no collisions.
  std::string collideWithTag;

  /// Without a sprite a particle is a rectangle of `size`, in world units.
  Asset<Sprite> sprite;
  Vec2 size{0.0625f, 0.0625f};
  /// The factor on the size at the end of life.
  float growth = 1;
  /// Draws each particle as a streak over the way it goes in so many seconds.
  float streak = 0;
  /// Spread evenly over a particle's life.
  std::vector<Color> colors{kWhite};
  Material material = Material::Lit;

 private:
  void OnCreated() override { random_ = RandomSource(Serial()); }
  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateUpdate() override;

  void PlayAlone();
  void Simulate(float seconds);
  void Collide(float seconds);
  Vec2 RandomWithin(Vec2 reach);
  Color ColorAt(float life) const;

  std::vector<Particle> particles_;
  RandomSource random_;
  bool playing_ = false;
  float playTime_ = 0;
  /// The fraction of a particle that the last frame left over.
  float owed_ = 0;
};

}  // namespace engine
