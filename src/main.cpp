// Powderline: the game. With no arguments it opens a window and plays.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "game/GameModule.h"
#include "platform/app/Application.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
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
  if (!scenes.LoadSceneNow(scenes.buildList().front())) return 1;
  // Without a game controller to run the start-up sequence, go straight to
  // the scene asked for.
  if (!args.scene.empty() && !runtime.registry().Has("GameControl")) {
    if (!scenes.LoadSceneNow(args.scene)) return 1;
  }

  for (long long frame = 0; !runtime.quitRequested() && (args.frames <= 0 || frame < args.frames); ++frame)
    runtime.RunFrame();
  runtime.Shutdown();

  if (!args.report.empty()) {
    std::ofstream out(args.report);
    out << runtime.BuildReport() << "\n";
    if (!out) {
      pl::Log::Write("powderline: cannot write the report " + args.report);
      return 1;
    }
  }
  return 0;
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
  app.add_option("--record", args.engine.recordPath, "Record the whole run's input, menus included, to FILE");
  app.add_option("--replay", args.engine.replayPath, "Play a recorded run or ride back from FILE")
      ->check(CLI::ExistingFile);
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
  args.engine.headless = false;
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  std::sscanf(args.window.c_str(), "%d%*c%d", &args.engine.windowWidth, &args.engine.windowHeight);
  if (args.engine.dataFolder.empty()) args.engine.dataFolder = pl::Application::DefaultDataFolder();
  return Run(args);
}
