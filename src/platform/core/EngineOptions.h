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
  std::string screenshotFolder;  // where F12 saves pictures ("" = the data folder)
  std::string inputScript;     // --input FILE
  std::string recordPath;      // --record FILE: the whole run's input
  std::string replayPath;      // --replay FILE: play a recording back
  uint64_t seed = 1;
  // Display choices given on the command line win over the saved Display
  // settings for this run only.
  bool windowGiven = false;      // --window WxH
  bool fullscreenGiven = false;  // --fullscreen
  int fpsCap = -1;               // --fps-cap N: -1 = the saved setting, 0 = no cap
  int vsync = -1;                // --vsync on|off: -1 = the saved setting
  int headlessFps = 60;         // --fps N: headless frames last 1/N s of game time
};

}  // namespace pl
