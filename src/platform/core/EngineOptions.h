#pragma once
// How the program was asked to run. Desktop options never change the rules.
#include <cstdint>
#include <string>

namespace pl {

struct EngineOptions {
  bool headless = true;
  std::string dataFolder;      // "" = in-memory settings, no log file (tests)
  int windowWidth = 1280, windowHeight = 720;
  bool fullscreen = false;
  std::string screenshotPath;  // saved from the last rendered frame at exit
  std::string inputScript;     // --input FILE
  std::string recordPath;      // --record FILE: the whole run's input
  std::string replayPath;      // --replay FILE: play a recording back
  uint64_t seed = 1;
};

}  // namespace pl
