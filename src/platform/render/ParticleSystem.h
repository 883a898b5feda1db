#pragma once
// A CPU particle emitter drawn as camera-facing quads (all systems sharing a
// material are drawn in one call). It simulates in game time during
// LateUpdate, headless too, so the game's emission changes behave the same.
//
// Scene data: {"type": "ParticleSystem", "playOnAwake": true, "looping": true, "duration": 5,
//   "emission": {"enabled": true, "rateOverTime": 10}, "maxParticles": 1000,
//   "startLifetime": 1, "startSpeed": 5, "startSize": 1, "endSize": 1,
//   "startColor": [..], "endColor": [..], "gravityModifier": 0,
//   "shape": "cone"|"sphere", "angle": 25, "radius": 0.1,
//   "simulationSpace": "local"|"world", "material": {...}}
// The material's texture and blend (alpha or additive) give the look; the
// default material is unlit, additive and white.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

namespace pl {

enum class ParticleShape { Cone, Sphere };
enum class SimulationSpace { Local, World };

class ParticleSystem : public Renderer {
 public:
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;  // particles per second of game time
  };
  struct Particle {
    Vector3 position;  // world or local space, as simulationSpace says
    Vector3 velocity;
    float age = 0, lifetime = 1;
  };

  ParticleSystem();

  EmissionModule emission;
  bool playOnAwake = true;
  bool looping = true;
  float duration = 5.0f;  // seconds of emission per play when not looping
  int maxParticles = 1000;
  float startLifetime = 1.0f;  // seconds
  float startSpeed = 5.0f;     // world units per second
  float startSize = 1.0f;      // world units
  float endSize = 1.0f;
  Color startColor = Color::white();
  Color endColor{1, 1, 1, 0};
  float gravityModifier = 0.0f;  // times gravity (9.81 down)
  ParticleShape shape = ParticleShape::Cone;
  float angle = 25.0f;  // cone half-angle, degrees
  float radius = 0.1f;  // emitter radius, world units
  SimulationSpace simulationSpace = SimulationSpace::Local;

  void Play();
  void Stop();  // stops emitting; live particles finish their lives
  void Clear();
  bool isPlaying() const { return playing_; }
  // Emits `count` particles at once.
  void Emit(int count);
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Size and colour of a particle at its age.
  float SizeOf(const Particle& p) const;
  Color ColorOf(const Particle& p) const;
  // Particle position in world space.
  Vector3 WorldPosition(const Particle& p) const;
  // Advances the simulation by dt seconds (LateUpdate calls it with deltaTime).
  void Simulate(float dt);

  Bounds worldBounds() const override;
  void Configure(ComponentData& data) override;
  void Awake() override;
  void LateUpdate() override;

 protected:
  bool HasContent() const override { return !particles_.empty(); }

 private:
  void SpawnOne();
  std::vector<Particle> particles_;
  float emitAccumulator_ = 0;
  float playTime_ = 0;
  bool playing_ = false;
  uint32_t rng_ = 0x9E3779B9u;
};

}  // namespace pl
