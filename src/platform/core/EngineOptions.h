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
  uint64_t seed = 1;
  int fpsCap = 60;             // frames a second the window paces to; 0 = as fast as it draws
  bool vsync = true;           // wait for the display's refresh at each swap, where the driver can
};

}  // namespace pl
