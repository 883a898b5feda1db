// Powderline: the game. With no arguments it opens a window and plays.
#include <chrono>
#include <cstdlib>
#include <limits>
#include <memory>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>

#include "app/GameModule.h"
#include "bots/RideBot.h"
#include "game/BenchmarkRide.h"
#include "platform/app/Application.h"
#include "platform/app/CommandLine.h"
#include "platform/app/Engine.h"
#include "platform/app/UserFolders.h"
#include "platform/core/FrameStats.h"
#include "platform/core/HeapTuning.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/sdl/SdlWindow.h"

namespace {

// --benchmark: prints the ride's frame figures and adds them to the report.
void PrintBenchmark(const std::string& scene, const pl::FrameStats::Summary& s, double peakMiB, const pl::CpuTime& cpu) {
  std::printf("Benchmark on %s: %lld frames in %.1f s\n", scene.c_str(), s.frames, s.seconds);
  std::printf("  mean %.1f fps, median %.2f ms (%.1f fps), 99th percentile %.2f ms\n", s.meanFps, s.medianMs,
              s.medianMs > 0 ? 1000.0 / s.medianMs : 0.0, s.p99Ms);
  std::printf("  1%% low %.1f fps, worst second %.0f fps, peak memory %.0f MiB\n", s.onePercentLowFps,
              s.worstSecondFps, peakMiB);
  const double perFrame = s.frames > 0 ? 1000.0 / static_cast<double>(s.frames) : 0.0;
  std::printf("  CPU per frame %.2f ms on the main thread, %.2f ms in all\n", cpu.thread * perFrame,
              cpu.process * perFrame);
  std::fflush(stdout);
}

bool WriteReport(const pl::LaunchOptions& args, pl::Runtime& runtime) {
  if (args.report.empty()) return true;
  // Written whole or not at all: a reader never sees half a report.
  if (!pl::WriteFileAtomic(args.report, runtime.BuildReport() + "\n")) {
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
  pl::CpuTime cpuStart, cpu;
  runtime.AddReportProvider("benchmark", &summary, [&](pl::ReportObject& out) {
    pl::FrameStats::Write(summary, out);
    const double frames = std::max<double>(1.0, static_cast<double>(summary.frames));
    out.Set("mainThreadCpuMsPerFrame", 1000.0 * cpu.thread / frames);
    out.Set("cpuMsPerFrame", 1000.0 * cpu.process / frames);
    out.Set("scene", args.benchmarkScene);
    out.Set("peakMemoryMiB", pl::PeakMemoryMiB());
  });
  for (long long frame = 0; !runtime.quitRequested() && frame < BenchmarkRide::kWarmUpFrames + ride; ++frame) {
    if (frame == BenchmarkRide::kWarmUpFrames) {
      if (window) window->ResetFrameTimes();
      cpuStart = pl::CpuTimeNow();
    }
    const auto start = std::chrono::steady_clock::now();
    runtime.RunFrame();
    if (frame >= BenchmarkRide::kWarmUpFrames)
      headless.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  summary = (window ? window->frameTimes() : headless).Summarise();
  const pl::CpuTime end = pl::CpuTimeNow();
  cpu = {end.thread - cpuStart.thread, end.process - cpuStart.process};
  PrintBenchmark(args.benchmarkScene, summary, pl::PeakMemoryMiB(), cpu);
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

  auto owned = std::make_unique<pl::Runtime>(pl::Runtime::Options{opt.headless, opt.seed, opt.headlessFps});
  pl::Runtime& runtime = *owned;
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
  // A scene asked for that would not load ends the run at once, with the
  // reason, rather than leaving the game on the splash.
  if (!args.scene.empty() && !scenes.CheckScene(args.scene)) {
    pl::Log::Write("powderline: --scene " + args.scene + ": " + scenes.lastError());
    return 1;
  }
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

  // The screenshot is written at shutdown; a file left as it was means it
  // could not be saved.
  namespace fs = std::filesystem;
  const std::string& shot = opt.screenshotPath;
  fs::file_time_type shotBefore{};
  const bool shotExisted = !shot.empty() && fs::exists(shot, ec);
  if (shotExisted) shotBefore = fs::last_write_time(shot, ec);

  for (long long frame = 0; !runtime.quitRequested() && (args.frames <= 0 || frame < args.frames); ++frame)
    runtime.RunFrame();
  runtime.Shutdown();

  int status = 0;
  // Written whole or not at all: a reader never sees half a report.
  if (!args.report.empty() && !pl::WriteFileAtomic(args.report, runtime.BuildReport() + "\n")) {
    pl::Log::Write("powderline: cannot write the report " + args.report);
    status = 1;
  }
  owned.reset();  // the window saves the screenshot as it closes
  if (!shot.empty() && (!fs::exists(shot, ec) || (shotExisted && fs::last_write_time(shot, ec) == shotBefore))) {
    pl::Log::Write("powderline: the screenshot " + shot + " could not be saved");
    status = 1;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  pl::TuneHeapForSmallFootprint();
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
  if (args.engine.headless && !args.engine.screenshotPath.empty()) {
    std::cerr << "powderline: --screenshot needs a window: a --headless run renders nothing\n";
    return 1;
  }
  // Without a display SDL would fall back to an invisible window; say so
  // instead (an explicit SDL_VIDEODRIVER is the user's own choice).
  auto unset = [](const char* name) { return !std::getenv(name) || !*std::getenv(name); };
  if (!args.engine.headless && unset("DISPLAY") && unset("WAYLAND_DISPLAY") && unset("SDL_VIDEODRIVER")) {
    std::cerr << "powderline: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); "
                 "use --headless to run without one\n";
    return 1;
  }
  return Run(args);
}
