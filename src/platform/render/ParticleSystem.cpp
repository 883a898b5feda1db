/*
 * Runs a particle emitter on the CPU and answers the renderer's questions about position, size,
 * colour and bounds. LateUpdate passes the frame's game time to Simulate, which ages and moves the
 * live particles first and then emits new ones through Emit and SpawnOne. Play and Stop only
 * switch emission, so particles already alive carry on. The simulation space fixes what a stored
 * position means, so spawning, gravity and WorldPosition must agree on it.
 */
#include "platform/render/ParticleSystem.h"

#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/core/Transform.h"

namespace pl {
namespace {
constexpr float kGravity = 9.81f;

// One instance serves every system that keeps the default, which lets them be drawn together.
// Change it through material(), which copies it first.
const std::shared_ptr<Material>& ParticleMaterial() {
  static const std::shared_ptr<Material> m = [] {
    auto mat = Material::Create(Color::white(), ShaderKind::Unlit);
    mat->blend = BlendMode::Additive;
    mat->name = "particle";
    return mat;
  }();
  return m;
}
}  // namespace

ParticleSystem::ParticleSystem() { setMaterial(ParticleMaterial()); }

// Restarts the duration count but keeps particles that are still alive.
void ParticleSystem::Play() {
  playing_ = true;
  playTime_ = 0;
}
void ParticleSystem::Stop() {
  playing_ = false;
  emitAccumulator_ = 0;
}
void ParticleSystem::Clear() { particles_.clear(); }

// Works whether or not the system is playing. Requests beyond maxParticles are dropped, not
// queued.
void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) SpawnOne();
}

void ParticleSystem::SpawnOne() {
  // A small xorshift per system: emission is deterministic for a given history.
  auto rnd = [this] {
    // The state must stay nonzero, since xorshift maps zero to zero. The low 24 bits fit a float
    // exactly, so the result is at least 0 and always below 1.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ & 0xFFFFFF) / static_cast<float>(0x1000000);
  };
  Vector3 dir, pos;
  if (shape == ParticleShape::Sphere) {
    // A uniform z with a uniform turn around it spreads directions evenly over the sphere. The
    // cube root below fills the volume evenly instead of crowding the centre.
    const float z = rnd() * 2 - 1, a = rnd() * 2 * kPi, r = std::sqrt(1 - z * z);
    dir = {r * std::cos(a), z, r * std::sin(a)};
    pos = dir * (radius * std::cbrt(rnd()));
  } else {
    // Around the emitter's +z axis, within `angle` of it.
    const float a = rnd() * 2 * kPi;
    // The square root spreads directions evenly over the cone's cross-section. At 25 degrees the
    // sine is 0.423, so a draw of 0.25 gives a spread of 0.211 and a z of about 0.977.
    const float spread = std::sin(angle * kDeg2Rad) * std::sqrt(rnd());
    dir = Vector3{std::cos(a) * spread, std::sin(a) * spread, std::sqrt(std::max(0.0f, 1 - spread * spread))};
    const float pr = radius * std::sqrt(rnd());
    pos = {std::cos(a) * pr, std::sin(a) * pr, 0};
  }
  Particle p;
  // The floor keeps age / lifetime finite in SizeOf and ColorOf.
  p.lifetime = std::max(0.01f, startLifetime);
  p.velocity = dir * startSpeed;
  p.position = pos;
  // World particles are placed once, here, and no longer follow the emitter. Local ones go through
  // its transform whenever they are read.
  if (simulationSpace == SimulationSpace::World) {
    p.position = transform().TransformPoint(pos);
    p.velocity = transform().TransformDirection(p.velocity);
  }
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  // Age and move; dead particles are swapped out (order does not matter).
  Vector3 g{0, -kGravity * gravityModifier * dt, 0};
  // Velocities are in local space here, so world-down must be turned into that space before it is
  // added.
  if (simulationSpace == SimulationSpace::Local) g = transform().InverseTransformDirection(g);
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle takes this slot and has not been updated yet, so the index stays put for
      // the next pass.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity += g;
    p.position += p.velocity * dt;
    ++i;
  }
  // Checked before emission, so the step that passes the duration emits nothing.
  if (playing_ && !looping) {
    playTime_ += dt;
    if (playTime_ > duration) playing_ = false;
  }
  if (playing_ && emission.enabled && emission.rateOverTime > 0) {
    // The fraction carries over between frames: at 10 per second and 0.016 s steps each adds 0.16,
    // so the seventh reaches 1.12, emits one and keeps 0.12.
    emitAccumulator_ += emission.rateOverTime * dt;
    const int n = static_cast<int>(emitAccumulator_);
    emitAccumulator_ -= static_cast<float>(n);
    Emit(n);
  }
}

float ParticleSystem::SizeOf(const Particle& p) const {
  return Mathf::LerpUnclamped(startSize, endSize, p.age / p.lifetime);
}

Color ParticleSystem::ColorOf(const Particle& p) const { return Color::Lerp(startColor, endColor, p.age / p.lifetime); }

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
  return simulationSpace == SimulationSpace::World ? p.position : transform().TransformPoint(p.position);
}

// Bounds the particle centres, then grows by half the larger size: sizes 1 and 3 add 1.5 on each
// side.
Bounds ParticleSystem::worldBounds() const {
  if (particles_.empty()) return {transform().position(), {}};
  Bounds b{WorldPosition(particles_[0]), {}};
  float size = std::max(startSize, endSize);
  for (const Particle& p : particles_) b.Encapsulate(WorldPosition(p));
  b.extents += Vector3{size, size, size} * 0.5f;
  return b;
}

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::LateUpdate() {
  // Simulate only while the object is active; game time, so a stopped clock
  // freezes the particles.
  Simulate(Runtime::Current().clock().deltaTime());
}

void ParticleSystem::Configure(ComponentData& d) {
  Renderer::Configure(d);
  d.Read("playOnAwake", playOnAwake);
  d.Read("looping", looping);
  d.Read("duration", duration);
  if (d.Has("emission")) {
    ComponentData e = d.Child("emission");
    e.Read("enabled", emission.enabled);
    e.Read("rateOverTime", emission.rateOverTime);
    if (auto unread = e.Unread(); !unread.empty()) e.Fail(unread.front(), "unknown emission field");
  }
  d.Read("maxParticles", maxParticles);
  d.Read("startLifetime", startLifetime);
  d.Read("startSpeed", startSpeed);
  d.Read("startSize", startSize);
  // An absent endSize follows startSize, so size stays constant; likewise an absent endColor is
  // startColor faded to zero alpha. Each default must be set after the start value is read and
  // before the end value is.
  endSize = startSize;
  d.Read("endSize", endSize);
  d.Read("startColor", startColor);
  endColor = {startColor.r, startColor.g, startColor.b, 0};
  d.Read("endColor", endColor);
  d.Read("gravityModifier", gravityModifier);
  std::string s = "cone", space = "local";
  d.Read("shape", s);
  if (s == "cone") shape = ParticleShape::Cone;
  else if (s == "sphere") shape = ParticleShape::Sphere;
  else d.Fail("shape", "expected \"cone\" or \"sphere\"");
  d.Read("angle", angle);
  d.Read("radius", radius);
  d.Read("simulationSpace", space);
  if (space == "local") simulationSpace = SimulationSpace::Local;
  else if (space == "world") simulationSpace = SimulationSpace::World;
  else d.Fail("simulationSpace", "expected \"local\" or \"world\"");
  // Clamped because a negative limit would turn into a huge size_t.
  particles_.reserve(static_cast<size_t>(std::max(0, maxParticles)));
}

}  // namespace pl
