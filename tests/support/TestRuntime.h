#pragma once
// A headless runtime with every platform service and game component type,
// as the game itself runs with --headless. Log lines are captured.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GameModule.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"

namespace pltest {

class TestRuntime {
 public:
  explicit TestRuntime(pl::EngineOptions options = {}) : runtime(pl::Runtime::Options{true, options.seed, options.headlessFps}) {
    options.headless = true;
    pl::Log::SetSink([this](std::string_view line) { log.emplace_back(line); });
    std::string error;
    ok = pl::Engine::Setup(runtime, options, &error);
    EXPECT_TRUE(ok) << error;
    powderline::GameModule::Register(runtime.registry());
    runtime.scenes().LoadBuildList();
  }
  ~TestRuntime() { pl::Log::SetSink(nullptr); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.RunFrame();
  }
  // Loads a scene given as JSON text; fails the test on a load error.
  bool Scene(const std::string& json, const std::string& name = "test") {
    bool loaded = runtime.scenes().LoadSceneFromText(name, json, name + ".json");
    EXPECT_TRUE(loaded) << runtime.scenes().lastError();
    return loaded;
  }
  bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
  bool LoggedContaining(const std::string& part) const {
    return std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }
  pl::GameObject* Find(const std::string& name) { return runtime.world().Find(name); }

  pl::Runtime runtime;
  std::vector<std::string> log;
  bool ok = false;
};

}  // namespace pltest
