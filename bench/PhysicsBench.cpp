// Physics costs on a course-sized scene: one dynamic sphere (the rider's
// stand-in) sliding over a 100,000-triangle static mesh with 300 static
// trigger boxes (pickups).
//   BM_PhysicsStep   one physics step (targets: median under 50 us)
//   BM_GroundRays    10,000 ground-check rays, 10 units down (under 5 ms)
// Run: build/<dir>/bench/PhysicsBench --benchmark_repetitions=5
//      --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>

#include "platform/core/GameObject.h"
#include "platform/core/MeshData.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

using pl::Vector3;

// Builds one sloping course and runs both benchmarks on it. Height is the single source for the
// snow: mesh vertices, pickups, the rider's start and the ray origins are all placed from it.
// Scene hands out one shared CourseScene, so the rider's motion carries on from one run to the
// next instead of starting afresh.
constexpr int kCols = 250, kRows = 200;  // quads: 2 triangles each = 100,000
constexpr float kCell = 2.0f;

// The ground drops 0.25 per unit of z, with bumps of at most 1.5 either way. At x = 0 the sine is
// zero, so Height(0, 30) is -7.5 and the rider starts at y = -6.9.
float Height(float x, float z) { return -0.25f * z + 1.5f * std::sin(x * 0.05f) * std::cos(z * 0.07f); }

struct CourseScene {
  pl::Runtime runtime;
  pl::PhysicsWorld* physics = nullptr;
  pl::GameObject* rider = nullptr;

  CourseScene() {
    pl::PhysicsModule::Install(runtime, {});
    physics = runtime.Get<pl::PhysicsWorld>();
    auto mesh = std::make_shared<pl::MeshData>();
    for (int r = 0; r <= kRows; ++r)
      for (int c = 0; c <= kCols; ++c) {
        // The mesh spans x from -250 to 250 and z from 0 to 400. The limits in Loop and the ray
        // ranges lie inside this, so change them together.
        float x = static_cast<float>(c) * kCell - kCols * kCell * 0.5f, z = static_cast<float>(r) * kCell;
        mesh->vertices.push_back({x, Height(x, z), z});
      }
    // A row of 250 quads has 251 vertices, so the stride is kCols + 1 and at(1, 0) is 251.
    auto at = [](int r, int c) { return static_cast<uint32_t>(r * (kCols + 1) + c); };
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kCols; ++c) {
        // Both triangles of a quad are wound so that the cross product of their first two edges
        // points up.
        mesh->indices.insert(mesh->indices.end(), {at(r, c), at(r + 1, c), at(r + 1, c + 1)});
        mesh->indices.insert(mesh->indices.end(), {at(r, c), at(r + 1, c + 1), at(r, c + 1)});
      }
    pl::World& world = runtime.world();
    world.CreateObject("Track")->AddComponent<pl::MeshCollider>()->SetMesh(mesh);
    // 300 pickups in a 15 x 20 grid, one unit above the snow.
    for (int i = 0; i < 15; ++i)
      for (int j = 0; j < 20; ++j) {
        // The grid covers x from -60 to 52 and z from 20 to 362.
        float x = -60.0f + static_cast<float>(i) * 8.0f, z = 20.0f + static_cast<float>(j) * 18.0f;
        pl::GameObject* p = world.CreateObject("Pickup");
        p->transform().setPosition({x, Height(x, z) + 1.0f, z});
        auto* box = p->AddComponent<pl::BoxCollider>();
        box->setSize({1.5f, 1.5f, 1.5f});
        box->setIsTrigger(true);
      }
    rider = world.CreateObject("Player1");
    // BM_GroundRays masks out this same layer, so its rays pass the rider by.
    rider->setLayer(9);
    // With a radius of 0.5, the extra 0.6 starts the sphere just clear of the snow instead of
    // inside it.
    rider->transform().setPosition({0, Height(0, 30) + 0.6f, 30});
    rider->AddComponent<pl::SphereCollider>()->setRadius(0.5f);
    auto* rb = rider->AddComponent<pl::Rigidbody>();
    rb->setFreezeRotation(true);
    rb->setVelocity({0, 0, 15});
    for (int i = 0; i < 50; ++i) physics->PhysicsStep(0.02f);  // settle onto the snow
  }

  // The course loop: back to the top before the snow runs out.
  void Loop() {
    Vector3 p = rider->transform().position();
    // The y test catches a rider that has dropped well below the surface. Only the position is set
    // here; the velocity is not touched.
    if (p.z > 360.0f || p.y < Height(p.x, p.z) - 5.0f || std::abs(p.x) > 200.0f)
      rider->transform().setPosition({0, Height(0, 30) + 0.6f, 30});
  }
};

// The static is built on the first call, which both benchmarks make before their timed loops.
CourseScene& Scene() {
  static CourseScene scene;
  return scene;
}

void BM_PhysicsStep(benchmark::State& state) {
  CourseScene& s = Scene();
  for (auto _ : state) {
    s.physics->PhysicsStep(0.02f);
    s.Loop();
  }
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_GroundRays(benchmark::State& state) {
  Scene();  // builds the course once
  // The fixed seed gives the same origins in each run, so results can be compared.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> ux(-200.0f, 200.0f), uz(5.0f, 390.0f);
  std::vector<Vector3> origins(10000);
  for (auto& o : origins) {
    float x = ux(rng), z = uz(rng);
    // Starting 2.5 above the snow, a ray of length 10 reaches about 7.5 below it.
    o = {x, Height(x, z) + 2.5f, z};
  }
  const int mask = pl::LayerMask::AllBut({9});
  int hits = 0;
  for (auto _ : state) {
    for (const Vector3& o : origins) {
      pl::RaycastHit hit;
      hits += pl::Physics::Raycast(o, Vector3::down(), 10.0f, mask, hit) ? 1 : 0;
    }
  }
  benchmark::DoNotOptimize(hits);
  // This is the share of rays that hit, and 1.0 means all of them did.
  state.counters["hitRate"] = static_cast<double>(hits) / (static_cast<double>(state.iterations()) * 10000.0);
}
BENCHMARK(BM_GroundRays)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
