// Powderline: the game. With no arguments it opens a window and plays.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "game/BenchmarkRide.h"
#include "game/GameModule.h"
#include "platform/app/Application.h"
#include "platform/app/Engine.h"
#include "platform/core/FrameStats.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/sdl/SdlWindow.h"

namespace {

struct Args {
  pl::EngineOptions engine;
  long long frames = 0;
  std::string scene;
  std::string report;
  std::string window = "1280x720";
  bool benchmark = false;
  std::string benchmarkScene = "mission01";
};

// --benchmark: prints the ride's frame figures and adds them to the report.
void PrintBenchmark(const std::string& scene, const pl::FrameStats::Summary& s, double peakMiB) {
  std::printf("Benchmark on %s: %lld frames in %.1f s\n", scene.c_str(), s.frames, s.seconds);
  std::printf("  mean %.1f fps, median %.2f ms (%.1f fps), 99th percentile %.2f ms\n", s.meanFps, s.medianMs,
              s.medianMs > 0 ? 1000.0 / s.medianMs : 0.0, s.p99Ms);
  std::printf("  1%% low %.1f fps, worst second %.0f fps, peak memory %.0f MiB\n", s.onePercentLowFps,
              s.worstSecondFps, peakMiB);
  std::fflush(stdout);
}

bool WriteReport(const Args& args, pl::Runtime& runtime) {
  if (args.report.empty()) return true;
  std::ofstream out(args.report);
  out << runtime.BuildReport() << "\n";
  if (!out) {
    pl::Log::Write("powderline: cannot write the report " + args.report);
    return false;
  }
  return true;
}

// The rider on the course at once, a scripted minute at 1/60 s a frame.
int RunBenchmark(const Args& args, pl::Runtime& runtime) {
  using powderline::BenchmarkRide;
  const long long ride = args.frames > 0 ? args.frames : BenchmarkRide::kRideFrames;
  if (args.engine.inputScript.empty()) {
    auto script = std::make_unique<pl::ScriptedInput>();
    std::string error;
    if (!script->Parse(BenchmarkRide::Script(BenchmarkRide::kWarmUpFrames + 1, ride), &error)) return 1;
    runtime.Install(std::move(script));
  }
  BenchmarkRide::AddController(runtime);
  if (!runtime.scenes().LoadSceneNow(args.benchmarkScene)) {
    pl::Log::Write("powderline: the benchmark scene " + args.benchmarkScene + " did not load");
    return 1;
  }
  runtime.SetRealTimeSource([] { return 1.0 / 60.0; });
  pl::SdlWindow* window = runtime.Get<pl::SdlWindow>();
  pl::FrameStats headless;
  pl::FrameStats::Summary summary;
  runtime.AddReportProvider("benchmark", &summary, [&](pl::ReportObject& out) {
    pl::FrameStats::Write(summary, out);
    out.Set("scene", args.benchmarkScene);
    out.Set("peakMemoryMiB", pl::PeakMemoryMiB());
  });
  for (long long frame = 0; !runtime.quitRequested() && frame < BenchmarkRide::kWarmUpFrames + ride; ++frame) {
    if (frame == BenchmarkRide::kWarmUpFrames && window) window->ResetFrameTimes();
    const auto start = std::chrono::steady_clock::now();
    runtime.RunFrame();
    if (frame >= BenchmarkRide::kWarmUpFrames)
      headless.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  summary = (window ? window->frameTimes() : headless).Summarise();
  PrintBenchmark(args.benchmarkScene, summary, pl::PeakMemoryMiB());
  runtime.Shutdown();
  const bool written = WriteReport(args, runtime);
  runtime.RemoveReportProviders(&summary);
  return written ? 0 : 1;
}

int Run(const Args& args) {
  pl::EngineOptions opt = args.engine;
  std::error_code ec;
  std::filesystem::create_directories(opt.dataFolder, ec);
  pl::Log::OpenFile(opt.dataFolder);

  pl::Runtime runtime(pl::Runtime::Options{opt.headless, opt.seed});
  runtime.SetLaunchScene(args.scene);
  std::string error;
  if (!pl::Engine::Setup(runtime, opt, &error)) {
    pl::Log::Write("powderline: " + error);
    return 1;
  }
  powderline::GameModule::Register(runtime.registry());

  pl::SceneManager& scenes = runtime.scenes();
  if (!scenes.LoadBuildList() || scenes.buildList().empty()) {
    pl::Log::Write("powderline: " + scenes.lastError());
    return 1;
  }
  if (args.benchmark) return RunBenchmark(args, runtime);
  if (!scenes.LoadSceneNow(scenes.buildList().front())) return 1;
  // Without a game controller to run the start-up sequence, go straight to
  // the scene asked for.
  if (!args.scene.empty() && !runtime.registry().Has("GameControl")) {
    if (!scenes.LoadSceneNow(args.scene)) return 1;
  }

  for (long long frame = 0; !runtime.quitRequested() && (args.frames <= 0 || frame < args.frames); ++frame)
    runtime.RunFrame();
  runtime.Shutdown();
  return WriteReport(args, runtime) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Args args;
  CLI::App app{"Powderline: carve, jump, grind and spin down looping snowy courses."};
  app.add_flag("--headless", args.engine.headless, "No window or sound; both clocks advance 1/60 s per frame");
  app.add_option("--frames", args.frames, "Stop after N frames");
  app.add_option("--scene", args.scene, "Go to this scene instead of the title (development aid)");
  app.add_option("--data-dir", args.engine.dataFolder, "Folder for settings, saves and the log");
  app.add_option("--seed", args.engine.seed, "Seed of the random numbers");
  app.add_option("--input", args.engine.inputScript, "Scripted input file")->check(CLI::ExistingFile);
  app.add_option("--report", args.report, "Write a JSON report to FILE at exit");
  app.add_option("--screenshot", args.engine.screenshotPath, "Save the last rendered frame as PNG");
  app.add_option("--window", args.window, "Window size WxH")
      ->check([](const std::string& s) {
        int w = 0, h = 0;
        char x = 0;
        return std::sscanf(s.c_str(), "%d%c%d", &w, &x, &h) == 3 && (x == 'x' || x == 'X') && w >= 160 && h >= 120
                   ? std::string()
                   : std::string("expected WxH, for example 1280x720");
      });
  app.add_flag("--fullscreen", args.engine.fullscreen, "Start in fullscreen");
  int fpsCap = -1;
  app.add_option("--fps-cap", fpsCap, "Frames a second to pace the window to, 0 for no cap (default 60; 0 with --benchmark)")
      ->check(CLI::Range(0, 1000));
  std::string vsync;
  app.add_option("--vsync", vsync, "on|off: wait for the display at each frame (default on; off with --benchmark)")
      ->check(CLI::IsMember({"on", "off"}));
  auto* benchmark = app.add_option("--benchmark", args.benchmarkScene,
                                   "Ride a scripted minute of SCENE (default mission01) uncapped in a window and "
                                   "print frames, mean fps, median, 1% low, worst second and peak memory")
                        ->expected(0, 1);
  args.engine.headless = false;
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  args.benchmark = benchmark->count() > 0;
  if (args.benchmarkScene.empty()) args.benchmarkScene = "mission01";
  args.engine.fpsCap = fpsCap >= 0 ? fpsCap : (args.benchmark ? 0 : 60);
  args.engine.vsync = vsync.empty() ? !args.benchmark : vsync == "on";
  std::sscanf(args.window.c_str(), "%d%*c%d", &args.engine.windowWidth, &args.engine.windowHeight);
  if (args.engine.dataFolder.empty()) args.engine.dataFolder = pl::Application::DefaultDataFolder();
  return Run(args);
}
