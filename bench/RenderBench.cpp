// A course-sized frame at 1280x720 in a real window (Xvfb and Mesa's
// llvmpipe on the build machines): 300 objects, about 100,000 triangles,
// 1,000 particles and the board trail's 512-quad ribbon rebuilt every frame.
//   BM_RenderFrame       whole frames, wall time, unpaced; counters give the
//                        draw calls and triangles of the last frame
//   BM_RenderSubmission  main-thread CPU time of culling, batching and GL
//                        submission alone (the swap is outside the timing)
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/sdl/SdlWindow.h"

namespace {

// Draws a generated scene in a window through Course, which holds the runtime and the ribbon mesh.
// Open has to succeed before Frame or RebuildRibbon is called, since it creates what they use;
// when it fails it marks the benchmark as skipped and the caller returns. BM_RenderFrame then
// times whole frames, while BM_RenderSubmission drives the render system directly. Both finish by
// reading the last frame's statistics while their Course is still alive.
std::string CourseScene() {
  std::ostringstream s;
  s << R"({"objects": [
    {"name": "Env", "components": [{"type": "Environment", "fog": true, "fogEndDistance": 250}]},
    {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "Light"}]},
    {"name": "Cam", "position": [0, 6, -20], "rotation": [10, 0, 0], "components": [{"type": "Camera"}]},
    {"name": "Ground", "components": [{"type": "MeshFilter", "shape": "grid", "size": [400, 0, 400], "cells": [100, 100]},
      {"type": "MeshRenderer", "static": true}]})";
  // 199 static pieces of scenery in four materials, 100 moving spheres of
  // 768 triangles each in two: 300 objects with the ground.
  for (int i = 0; i < 199; ++i) {
    // Rocks stand in rows of twenty, x from -80 to 72 and z from 0 to 108.
    const float x = static_cast<float>((i % 20) * 8 - 80), z = static_cast<float>((i / 20) * 12);
    // The raw text stops after "0." and one digit is appended, so the red value cycles through
    // 0.4, 0.5, 0.6 and 0.7, which makes the four materials.
    s << R"(, {"name": "Rock)" << i << R"(", "position": [)" << x << ", 1, " << z << R"(], "components": [
      {"type": "MeshFilter", "shape": "box", "size": [1.5, 2, 1.5]},
      {"type": "MeshRenderer", "static": true, "material": {"color": [0.)" << (4 + i % 4) << R"(, 0.5, 0.6]}}]})";
  }
  for (int i = 0; i < 100; ++i) {
    const float x = static_cast<float>((i % 10) * 6 - 27), z = static_cast<float>((i / 10) * 9 + 5);
    // The same digit trick gives a green value of 0.2 or 0.3, hence two materials.
    s << R"(, {"name": "Ball)" << i << R"(", "position": [)" << x << ", 3, " << z << R"(], "components": [
      {"type": "MeshFilter", "shape": "sphere", "size": [2, 2, 2]},
      {"type": "MeshRenderer", "material": {"color": [0.9, 0.)" << (2 + i % 2) << R"(, 0.1]}}]})";
  }
  // At 5000 particles a second with a life of 1.5 seconds, an emitter would hold 7500, so the cap
  // of 500 decides the count and the pair stays at 1,000.
  for (int i = 0; i < 2; ++i)
    s << R"(, {"name": "Spray)" << i << R"(", "position": [)" << (i * 6 - 3) << R"(, 1, 0], "rotation": [-80, 0, 0],
      "components": [{"type": "ParticleSystem", "emission": {"rateOverTime": 5000}, "maxParticles": 500,
      "startLifetime": 1.5, "startSpeed": 5, "startSize": 0.3, "gravityModifier": 0.5, "simulationSpace": "world",
      "material": {"shader": "unlit", "blend": "alpha"}}]})";
  s << "]}";
  return s.str();
}

struct Course {
  std::unique_ptr<pl::Runtime> runtime;
  pl::Mesh* ribbon = nullptr;
  // A strip of 512 quads needs 513 points along its path.
  std::vector<pl::Vector3> path = std::vector<pl::Vector3>(513);
  float t = 0;

  bool Open(benchmark::State& state) {
    pl::Log::SetSink([](std::string_view) {});
    runtime = std::make_unique<pl::Runtime>(pl::Runtime::Options{false, 1});
    pl::EngineOptions o;
    o.headless = false;
    std::string error;
    // DISPLAY is tested first, so without a display Setup is not attempted and the error text
    // stays empty.
    if (!std::getenv("DISPLAY") || !pl::Engine::Setup(*runtime, o, &error)) {
      state.SkipWithError(("no window: " + error).c_str());
      return false;
    }
    if (!runtime->scenes().LoadSceneFromText("bench", CourseScene(), "bench.json")) {
      state.SkipWithError(runtime->scenes().lastError().c_str());
      return false;
    }
    runtime->clock().setTargetFrameRate(0);  // unpaced
    pl::GameObject* trail = runtime->world().CreateObject("Trail");
    trail->AddComponent<pl::MeshFilter>();
    trail->AddComponent<pl::MeshRenderer>();
    // Course keeps this pointer for RebuildRibbon and never frees it. The mesh is reached through
    // the trail's MeshFilter, so the pointer must not be used once the runtime is gone.
    ribbon = trail->GetComponent<pl::MeshFilter>()->mesh();
    ribbon->MarkDynamic();
    for (int i = 0; i < 90; ++i) Frame();  // particles reach their cap
    return true;
  }
  void RebuildRibbon() {
    t += 0.05f;
    // Advancing t shifts the wave on every call, so the mesh data differs each frame. The points
    // swing 3 to either side in x while z runs from -10 to 41.2.
    for (size_t i = 0; i < path.size(); ++i) path[i] = {std::sin(t + i * 0.03f) * 3, 0.05f, i * 0.1f - 10};
    ribbon->SetData(pl::MeshBuilder::Strip(path, 0.4f));
  }
  void Frame() {
    RebuildRibbon();
    runtime->RunFrame();
  }
  ~Course() {
    // The runtime goes first, while the silent sink is still set, so messages from its shutdown
    // are dropped too.
    runtime.reset();
    pl::Log::SetSink(nullptr);
  }
};

void Counters(benchmark::State& state) {
  const pl::RenderStats& s = pl::RenderSystem::Get()->lastFrame();
  state.counters["drawCalls"] = s.drawCalls;
  state.counters["triangles"] = static_cast<double>(s.triangles);
}

void BM_RenderFrame(benchmark::State& state) {
  Course c;
  if (!c.Open(state)) return;
  for (auto _ : state) c.Frame();
  Counters(state);
}
// Wall time is used because time spent waiting for the swap would not show up as CPU time of this
// thread.
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_RenderSubmission(benchmark::State& state) {
  Course c;
  if (!c.Open(state)) return;
  auto* rs = pl::RenderSystem::Get();
  auto* window = c.runtime->Get<pl::SdlWindow>();
  for (auto _ : state) {
    state.PauseTiming();
    // The rebuild is needed so that each frame has new ribbon data to submit, but its own cost is
    // kept out of the figure.
    c.RebuildRibbon();
    state.ResumeTiming();
    // Calling Render directly instead of RunFrame leaves component updates out of the timing.
    rs->Render();
    rs->Present();
    state.PauseTiming();
    window->Present();  // the swap waits for the rasteriser
    state.ResumeTiming();
  }
  Counters(state);
}
// Without UseRealTime the run length is judged by CPU time, which suits a measure of main-thread
// work.
BENCHMARK(BM_RenderSubmission)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
BENCHMARK_MAIN();
