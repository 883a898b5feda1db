// Powderline: the game. With no arguments it opens a window and plays.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/GameModule.h"
#include "bots/RideBot.h"
#include "game/BenchmarkRide.h"
#include "platform/app/Application.h"
#include "platform/app/CommandLine.h"
#include "platform/app/Engine.h"
#include "platform/app/UserFolders.h"
#include "platform/core/FrameStats.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/sdl/SdlWindow.h"

namespace {

// --benchmark: prints the ride's frame figures and adds them to the report.
void PrintBenchmark(const std::string& scene, const pl::FrameStats::Summary& s, double peakMiB) {
  std::printf("Benchmark on %s: %lld frames in %.1f s\n", scene.c_str(), s.frames, s.seconds);
  std::printf("  mean %.1f fps, median %.2f ms (%.1f fps), 99th percentile %.2f ms\n", s.meanFps, s.medianMs,
              s.medianMs > 0 ? 1000.0 / s.medianMs : 0.0, s.p99Ms);
  std::printf("  1%% low %.1f fps, worst second %.0f fps, peak memory %.0f MiB\n", s.onePercentLowFps,
              s.worstSecondFps, peakMiB);
  std::fflush(stdout);
}

bool WriteReport(const pl::LaunchOptions& args, pl::Runtime& runtime) {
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
int RunBenchmark(const pl::LaunchOptions& args, pl::Runtime& runtime) {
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

int Run(const pl::LaunchOptions& args) {
  pl::EngineOptions opt = args.engine;
  const pl::UserFolders folders = pl::UserFolders::FromEnvironment(opt.dataFolder);
  opt.dataFolder = folders.data;
  opt.screenshotFolder = folders.screenshots;
  std::error_code ec;
  std::filesystem::create_directories(folders.data, ec);
  std::filesystem::create_directories(folders.state, ec);
  pl::Log::OpenFile(folders.state);

  pl::Runtime runtime(pl::Runtime::Options{opt.headless, opt.seed, opt.headlessFps});
  runtime.SetLaunchScene(args.scene);
  std::string error;
  if (!pl::Engine::Setup(runtime, opt, &error)) {
    pl::Log::Write("powderline: " + error);
    return 1;
  }
  powderline::GameModule::Register(runtime.registry());

  if (!args.bot.empty()) {
    powderline::RideBot::Skill skill;
    if (!powderline::RideBot::ParseSkill(args.bot, &skill)) {
      pl::Log::Write("powderline: unknown bot " + args.bot + " (passive, blind, novice, club or expert)");
      return 1;
    }
    powderline::RideBot::Install(runtime, skill, args.botSeed);
  }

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
  pl::LaunchOptions args;
  args.engine.headless = false;
  std::string error;
  if (!pl::CommandLine::Parse(argc, argv, &args, &error)) {
    std::cerr << "powderline: " << error << "\n";
    return 2;
  }
  if (args.help) return std::cout << pl::CommandLine::HelpText(), 0;
  if (args.version) return std::cout << pl::CommandLine::VersionText(), 0;
  // The benchmark rides uncapped unless told otherwise.
  if (args.benchmark) {
    if (args.engine.fpsCap < 0) args.engine.fpsCap = 0;
    if (args.engine.vsync < 0) args.engine.vsync = 0;
  }
  return Run(args);
}
