// Powderline: the game. With no arguments it opens a window and plays.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>

#include "game/GameModule.h"
#include "platform/app/Application.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"

namespace {

struct Args {
  pl::EngineOptions engine;
  long long frames = 0;
  std::string scene;
  std::string report;
  std::string window = "1280x720";
};

int Run(const Args& args) {
  pl::EngineOptions opt = args.engine;
  std::error_code ec;
  std::filesystem::create_directories(opt.dataFolder, ec);
  pl::Log::OpenFile(opt.dataFolder);

  auto owned = std::make_unique<pl::Runtime>(pl::Runtime::Options{opt.headless, opt.seed});
  pl::Runtime& runtime = *owned;
  runtime.SetLaunchScene(args.scene);
  std::string error;
  if (!pl::Engine::Setup(runtime, opt, &error)) {
    pl::Log::Write("powderline: " + error);
    return 1;
  }
  powderline::GameModule::Register(runtime.registry());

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
  Args args;
  CLI::App app{"Powderline: carve, jump, grind and spin down looping snowy courses."};
  app.add_flag("--headless", args.engine.headless, "No window or sound; both clocks advance 1/60 s per frame");
  app.add_option("--frames", args.frames, "Stop after N frames (1 or more; without it the game runs until quit)")
      ->check(CLI::Range(1LL, std::numeric_limits<long long>::max()));
  app.add_option("--scene", args.scene, "Go to this scene instead of the title (development aid)");
  app.add_option("--data-dir", args.engine.dataFolder, "Folder for settings, saves and the log");
  app.add_option("--seed", args.engine.seed, "Seed of the random numbers");
  app.add_option("--input", args.engine.inputScript, "Scripted input file")->check(CLI::ExistingFile);
  app.add_option("--report", args.report, "Write a JSON report to FILE at exit");
  app.add_option("--screenshot", args.engine.screenshotPath, "Save the last rendered frame as PNG (needs a window)");
  app.add_option("--window", args.window, "Window size WxH")
      ->check([](const std::string& s) {
        int w = 0, h = 0;
        char x = 0;
        return std::sscanf(s.c_str(), "%d%c%d", &w, &x, &h) == 3 && (x == 'x' || x == 'X') && w >= 160 && h >= 120
                   ? std::string()
                   : std::string("expected WxH, for example 1280x720");
      });
  app.add_flag("--fullscreen", args.engine.fullscreen, "Start in fullscreen");
  args.engine.headless = false;
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  std::sscanf(args.window.c_str(), "%d%*c%d", &args.engine.windowWidth, &args.engine.windowHeight);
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
  if (args.engine.dataFolder.empty()) args.engine.dataFolder = pl::Application::DefaultDataFolder();
  return Run(args);
}
