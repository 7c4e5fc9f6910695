/*
 * Keeps the living particles in one vector: PlayAlone and Emit append to it, Simulate moves, ages
 * and erases, and Draw shows what is left. OnLateUpdate drives each frame, simulating first and
 * then counting the play time that ends a limited emission. playing_ gates the emission by rate,
 * so particles already in flight live on after a stop. With `local`, stored positions are offsets,
 * to which Collide and Draw add the object's position.
 */
#include "engine/graphics/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Recolor.h"
#include "engine/physics/Queries.h"

namespace engine {
namespace {

constexpr float kPrewarmStep = 1.f / 15;
constexpr int kMostStreakSteps = 8;

/// A slanted line as upright pieces side by side, which keeps it as crisp as the art around it.
void DrawStreak(Painter& painter, Vec2 from, Vec2 to, Vec2 thickness, const Brush& brush) {
  const Vec2 span = glm::abs(to - from) / thickness;
  const int steps = std::clamp(static_cast<int>(std::min(span.x, span.y)) + 1, 1, kMostStreakSteps);
  const Vec2 step = (to - from) / static_cast<float>(steps);
  for (int i = 0; i < steps; ++i) {
    painter.Fill(Rect::Around(from + step * (i + 0.5f), glm::max(glm::abs(step), thickness)), brush.color, brush.blend);
  }
}

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  type.Base<Renderer>();
  type.Field("playOnEnable", &ParticleSystem::playOnEnable);
  type.Field("prewarm", &ParticleSystem::prewarm);
  type.Field("duration", &ParticleSystem::duration);
  type.Field("destroyWhenDone", &ParticleSystem::destroyWhenDone);
  type.Field("rate", &ParticleSystem::rate);
  type.Field("burst", &ParticleSystem::burst);
  type.Field("maxParticles", &ParticleSystem::maxParticles);
  type.Field("area", &ParticleSystem::area);
  type.Field("local", &ParticleSystem::local);
  type.Field("lifetime", &ParticleSystem::lifetime);
  type.Field("velocity", &ParticleSystem::velocity);
  type.Field("spread", &ParticleSystem::spread);
  type.Field("acceleration", &ParticleSystem::acceleration);
  type.Field("drag", &ParticleSystem::drag);
  type.Field("collideWithTag", &ParticleSystem::collideWithTag);
  type.Field("sprite", &ParticleSystem::sprite);
  type.Field("size", &ParticleSystem::size);
  type.Field("growth", &ParticleSystem::growth);
  type.Field("streak", &ParticleSystem::streak);
  type.Field("colors", &ParticleSystem::colors);
  type.Field("material", &ParticleSystem::material);
  type.Method("Play", &ParticleSystem::Play);
  type.Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::OnEnabled() {
  if (playOnEnable) PlayAlone();
}

void ParticleSystem::OnDisabled() {
  playing_ = false;
  Clear();
}

void ParticleSystem::Play() {
  for (const auto& system : object.GetAllInChildren<ParticleSystem>()) system->PlayAlone();
}

void ParticleSystem::Stop() {
  for (const auto& system : object.GetAllInChildren<ParticleSystem>()) system->playing_ = false;
}

void ParticleSystem::PlayAlone() {
  // Playing again while playing changes nothing: no second burst, and the play time runs on.
  if (std::exchange(playing_, true)) return;
  if (prewarm && particles_.empty()) {
    // Simulate emits only while playing_ is set, so this has to follow the exchange above. The
    // longest lifetime is enough, as anything emitted earlier would be gone by now. The burst
    // comes afterwards and starts fresh.
    for (float time = 0; time < lifetime.y; time += kPrewarmStep) Simulate(kPrewarmStep);
  }
  playTime_ = 0;
  Emit(burst);
}

Vec2 ParticleSystem::RandomWithin(Vec2 reach) {
  return {random_.Range(-reach.x, reach.x), random_.Range(-reach.y, reach.y)};
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitAt(object.ToWorld(RandomWithin(area / 2.f)));
}

// Beyond maxParticles the request is dropped, not put off. A given velocity is taken as it is,
// while a random one is turned with the object. Even with `local`, only the position becomes
// relative; the velocity keeps the world's axes.
void ParticleSystem::EmitAt(Vec2 position, std::optional<Vec2> startVelocity) {
  if (std::ssize(particles_) >= maxParticles) return;
  particles_.push_back({
      .position = local ? position - Position() : position,
      .velocity = startVelocity ? *startVelocity : Rotated(velocity + RandomWithin(spread), object.Rotation()),
      .lifetime = random_.Range(lifetime.x, lifetime.y),
  });
}

void ParticleSystem::OnLateUpdate() {
  if (!playing_ && particles_.empty()) {
    // Play time grows only in this method, so an object whose system has yet to play is not
    // destroyed.
    if (destroyWhenDone && playTime_ > 0) object.Destroy();
    return;
  }
  Simulate(Time::Delta());
  if (playing_) playTime_ += Time::Delta();
  if (duration > 0 && playTime_ >= duration) playing_ = false;
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0) return;
  // Must come before the move, since it tests the way that each particle is about to go.
  if (!collideWithTag.empty()) Collide(seconds);
  // Held at 0, or a strong drag over a long frame would turn particles round: drag 20 over 0.1
  // seconds would give -1.
  const float kept = std::max(0.f, 1 - drag * seconds);
  for (Particle& particle : particles_) {
    particle.position += particle.velocity * seconds;
    particle.velocity = particle.velocity * kept + acceleration * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (!playing_) return;
  // At a rate of 10 and 60 frames a second, each frame adds about 0.17, so a particle appears
  // roughly every sixth frame.
  owed_ += rate * seconds;
  const int due = static_cast<int>(owed_);
  owed_ -= due;
  Emit(due);
}

void ParticleSystem::Collide(float seconds) {
  const ColliderFilter tagged = [this](const Collider& collider) {
    return collider.object.Tag().starts_with(collideWithTag);
  };
  const Vec2 origin = local ? Position() : Vec2(0, 0);
  std::vector<ParticleCollision> collisions;
  for (Particle& particle : particles_) {
    const Vec2 from = origin + particle.position;
    if (const auto hit = Linecast(from, from + particle.velocity * seconds, tagged)) {
      collisions.push_back({hit->collider->object, hit->point, particle.velocity});
      // Simulate erases it in this same step, so it is not drawn past the collider.
      particle.age = particle.lifetime;
    }
  }
  // Reported afterwards, since a listener may emit.
  for (const auto& collision : collisions) OnCollision(collision);
}

Color ParticleSystem::ColorAt(float life) const {
  if (colors.size() < 2) return colors.empty() ? kWhite : colors.front();
  const float place = life * (colors.size() - 1);
  // With three colours, a life of 0.75 gives place 1.5: halfway from the second to the third. The
  // cap lets a life of 1 end on the last colour without reading past it.
  const auto index = std::min(static_cast<std::size_t>(place), colors.size() - 2);
  return Lerp(colors[index], colors[index + 1], place - index);
}

void ParticleSystem::Draw(Painter& painter, const View& view) {
  const Sprite* shown = sprite.Get();
  if (shown && material == Material::Flat) shown = &SilhouetteOf(*shown);
  const Vec2 origin = local ? Position() : Vec2(0, 0);
  const Vec2 fullSize = (shown ? shown->Bounds().Size() : size) * view.scale;
  const Rect visible = painter.VisibleArea();
  for (const Particle& particle : particles_) {
    // A particle with no lifetime can still be drawn once, in the frame that emits it; it counts
    // as fully aged rather than dividing by zero.
    const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
    const Vec2 centre = view.ToPixels(origin + particle.position);
    const Vec2 tail = view.ToPixels(origin + particle.position - particle.velocity * streak);
    // At least a pixel, so that small particles stay visible and DrawStreak never divides by zero.
    const Vec2 extent = glm::max(fullSize * Lerp(1, growth, life), 1.f);
    // The box is centred on the head, so twice the distance is needed for it to reach the tail.
    if (!Rect::Around(centre, extent + 2.f * glm::abs(tail - centre)).Overlaps(visible)) continue;
    const Brush brush = BrushFor(material, ColorAt(life), view);
    if (shown) {
      painter.Draw(*shown, Rect::Around(centre, extent), brush);
    } else {
      DrawStreak(painter, tail, centre, extent, brush);
    }
  }
}

}  // namespace engine
