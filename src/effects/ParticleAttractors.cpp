/*
 * Pulls live particles a step further each frame. The base class skips empty systems and turns
 * speed into a step for that frame, and each subclass decides what the step means: a share of the
 * way, a distance or a share of a turn. Positions are written straight into the system's
 * particles.
 */
#include "effects/ParticleAttractors.h"

namespace sorvane {
namespace {

/// Turns and stretches one vector a share `t` of the way to another.
Vec2 Slerp(Vec2 from, Vec2 to, float t) {
  const float fromLength = glm::length(from), toLength = glm::length(to);
  // A zero vector has no direction to turn from or to, and dividing by its length would fail, so
  // the way is straight.
  if (fromLength == 0 || toLength == 0) return from + (to - from) * t;
  // The signed angle takes the shorter way round. From (2, 0) to (0, 4) with t at 0.5 it turns 45
  // of 90 degrees at length 3, to about (2.12, 2.12).
  const float angle = std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to));
  return Rotated(from / fromLength, angle * t * 180 / kPi) * (fromLength + (toLength - fromLength) * t);
}

}  // namespace

void ParticleAttractor::Describe(Type<ParticleAttractor>& type) {
  type.Field("target", &ParticleAttractor::target);
  type.Field("speed", &ParticleAttractor::speed);
}

Vec2 ParticleAttractor::Goal() const {
  return Get<ParticleSystem>()->local ? object.ToLocal(target->Position()) : target->Position();
}

void ParticleAttractor::OnUpdate() {
  if (const auto particles = Get<ParticleSystem>()->Particles(); !particles.empty())
    Attract(particles, speed * Time::Delta());
}

void particleAttractorLinear::Attract(std::span<Particle> particles, float step) {
  for (const Vec2 goal = Goal(); Particle & particle : particles)
    particle.position += (goal - particle.position) * step;
}

void particleAttractorMove::Attract(std::span<Particle> particles, float step) {
  // Here the step is a distance: speed 5 over 0.02 seconds moves a particle 0.1 units, however far
  // the goal is.
  for (const Vec2 goal = Goal(); Particle & particle : particles)
    particle.position = MoveTowards(particle.position, goal, step);
}

void particleAttractorSpherical::Attract(std::span<Particle> particles, float step) {
  for (const Vec2 goal = Goal(); Particle & particle : particles)
    particle.position = Slerp(particle.position, goal, step);
}

void particleAttractorSelf::Attract(std::span<Particle> particles, float step) {
  const bool full = std::ssize(particles) >= Get<ParticleSystem>()->maxParticles;
  for (std::size_t i = 0; i + 1 < particles.size(); ++i) {
    // The next particle has not moved yet in this pass, so each one follows its neighbour's
    // position from before the step.
    particles[i].position = Slerp(particles[i].position, particles[i + 1].position, step);
  }
  // The last particle has no successor and heads for the origin, but stays put while the system is
  // full. back() relies on OnUpdate never passing an empty span.
  if (!full) particles.back().position = Slerp(particles.back().position, {0, 0}, step);
}

}  // namespace sorvane
