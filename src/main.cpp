// Powderline: the game. With no arguments it opens a window and plays.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/GameModule.h"
#include "platform/app/Application.h"
#include "platform/app/CommandLine.h"
#include "platform/app/Engine.h"
#include "platform/app/UserFolders.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"

namespace {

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
  pl::LaunchOptions args;
  args.engine.headless = false;
  std::string error;
  if (!pl::CommandLine::Parse(argc, argv, &args, &error)) {
    std::cerr << "powderline: " << error << "\n";
    return 2;
  }
  if (args.help) return std::cout << pl::CommandLine::HelpText(), 0;
  if (args.version) return std::cout << pl::CommandLine::VersionText(), 0;
  return Run(args);
}
