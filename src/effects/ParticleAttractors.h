// Four ways of pulling a particle system's particles somewhere.
#pragma once

#include <span>
#include "Game.h"
#include "engine/graphics/ParticleSystem.h"

namespace sorvane {

class ParticleAttractor : public Component {
 public:
  static void Describe(Type<ParticleAttractor>& type);

  Ref<Object> target;
  float speed = 5;

 protected:
  /// The target, in the space that the particles live in.
  Vec2 Goal() const;

 private:
  void OnUpdate() override;
  virtual void Attract(std::span<Particle> particles, float step) = 0;
};

/// Covers a share of the remaining way.
class particleAttractorLinear : public ParticleAttractor {
  void Attract(std::span<Particle> particles, float step) override;
};

/// Goes at a constant speed.
class particleAttractorMove : public ParticleAttractor {
  void Attract(std::span<Particle> particles, float step) override;
};

/// Swings around the origin.
class particleAttractorSpherical : public ParticleAttractor {
  void Attract(std::span<Particle> particles, float step) override;
};

/// Each particle swings towards the next.
class particleAttractorSelf : public ParticleAttractor {
  void Attract(std::span<Particle> particles, float step) override;
};

}  // namespace sorvane
