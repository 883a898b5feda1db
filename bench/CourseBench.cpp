// Course costs, on the first mission's scene:
//   BM_LoadMission01   generating and loading the scene: the course generator
//                      builds its ground, colliders, trees and pickups
//                      (target: median under 150 ms)
//   BM_GenerateCourse  the generator's own share: layout and meshes, without
//                      the objects, colliders and textures
//   BM_CourseFrame     one headless frame of the whole course scene with the
//                      rider riding: every component and the physics
//                      (target: median under 200 us)
//   BM_CourseFrameWindowed  the same frame drawn in a window (run it under
//                      Xvfb; skipped without a display); counters give the
//                      draw calls and triangles of the frame
// Run: build/<dir>/bench/CourseBench --benchmark_repetitions=5
//      --benchmark_report_aggregates_only=true
// and: xvfb-run -a -s "-screen 0 1280x720x24" build/<dir>/bench/CourseBench
//      --benchmark_filter=Windowed
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "course/CourseGenerator.h"
#include "course/CourseMeshes.h"
#include "game/BenchmarkRide.h"
#include "game/GameControl.h"
#include "app/GameModule.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/render/RenderSystem.h"

namespace {

struct Game {
  explicit Game(bool headless) : runtime(pl::Runtime::Options{headless, 1}) {
    pl::Log::SetSink([](std::string_view) {});
    pl::EngineOptions opt;
    opt.headless = headless;
    opt.fpsCap = 0;  // windowed frames measure their own work, not the pacing
    opt.vsync = false;
    std::string error;
    ok = pl::Engine::Setup(runtime, opt, &error);
    powderline::GameModule::Register(runtime.registry());
    runtime.scenes().LoadBuildList();
    powderline::BenchmarkRide::AddController(runtime);
  }
  ~Game() { pl::Log::SetSink(nullptr); }
  bool Load() { return runtime.scenes().LoadSceneNow("mission01"); }

  pl::Runtime runtime;
  bool ok = false;
};

void BM_LoadMission01(benchmark::State& state) {
  Game game(true);
  for (auto _ : state) {
    if (!game.Load()) state.SkipWithError("mission01 did not load");
  }
}
BENCHMARK(BM_LoadMission01)->Unit(benchmark::kMillisecond);

void BM_GenerateCourse(benchmark::State& state) {
  Game game(true);
  if (!game.Load()) return state.SkipWithError("mission01 did not load");
  powderline::CourseSettings settings = pl::FindObjectOfType<powderline::CourseGenerator>()->settings;
  for (auto _ : state) {
    powderline::CourseShape shape(settings);
    powderline::CourseTheme theme = powderline::CourseTheme::Named(settings.theme);
    powderline::CourseLayout layout = powderline::CourseLayout::Build(settings, shape, theme);
    powderline::CourseMeshes meshes(layout, shape, theme);
    benchmark::DoNotOptimize(meshes.terrainCollider().vertices.data());
  }
}
BENCHMARK(BM_GenerateCourse)->Unit(benchmark::kMillisecond);

void BM_CourseFrame(benchmark::State& state) {
  Game game(true);
  if (!game.Load()) return state.SkipWithError("mission01 did not load");
  for (int i = 0; i < 120; ++i) game.runtime.RunFrame();  // past the first frame's set-up
  for (auto _ : state) game.runtime.RunFrame();
}
BENCHMARK(BM_CourseFrame)->Unit(benchmark::kMicrosecond);

void BM_CourseFrameWindowed(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) return state.SkipWithError("no display (run under xvfb-run)");
  Game game(false);
  if (!game.ok || !game.Load()) return state.SkipWithError("no window or no scene");
  for (int i = 0; i < 240; ++i) game.runtime.RunFrame();
  // Uncapped: each frame is measured by its own work; the game clock steps
  // 1/60 s a frame so the ride is the same however fast it draws.
  game.runtime.SetRealTimeSource([] { return 1.0 / 60.0; });
  pl::RenderSystem* render = pl::RenderSystem::Get();
  double draws = 0, triangles = 0;
  for (auto _ : state) {
    game.runtime.RunFrame();
    draws += render->lastFrame().drawCalls;
    triangles += static_cast<double>(render->lastFrame().triangles);
  }
  state.counters["drawCalls"] = benchmark::Counter(draws, benchmark::Counter::kAvgIterations);
  state.counters["triangles"] = benchmark::Counter(triangles, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CourseFrameWindowed)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
