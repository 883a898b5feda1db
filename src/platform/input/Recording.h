#pragma once
// A recorded stretch of play, as one file: what the game needs to start from
// the same place (the seed, the clocks, the saved settings, a few facts the
// game adds), the input of every frame with its real step, any data the game
// keeps beside it (a ghost's track), and the results the recording reached,
// which a replay checks at its end.
//
// Two kinds: "run" (from start-up, menus included: --record) and "ride"
// (from the loading of a course to the ride's end).
//
// File: "PLREC" and a newline, then varints and length-prefixed strings (see
// Write). Reading checks every length and count against what is left.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/input/DeviceInput.h"

namespace pl {

struct Recording {
  static constexpr uint64_t kFormat = 1;
  // Bump whenever a change to the game's rules or physics makes an old
  // recording play out differently; a replay of another version says so.
  static constexpr uint64_t kSimulationVersion = 1;

  struct Setting {
    std::string key;
    bool isInt = false;
    int intValue = 0;
    std::string stringValue;
  };

  uint64_t simulationVersion = kSimulationVersion;
  std::string kind = "run";
  std::string scene;  // a ride's course
  uint64_t seed = 0;
  std::vector<Setting> settings;  // the settings store as it stood at the start
  Clock::State clock;             // the clocks at the start of the first frame
  DeviceFrame before;             // the devices in the frame before the first
  double stepBefore = 0;
  std::map<std::string, std::string> facts;     // the game's own starting facts
  std::string tape;                             // InputTape bytes
  long long frames = 0;
  std::map<std::string, std::string> sections;  // the game's own data
  std::map<std::string, std::string> results;

  std::string Write() const;
  // False with `error` naming what is wrong and where.
  static bool Read(std::string_view bytes, Recording& out, std::string* error);
  bool Save(const std::string& path, std::string* error) const;
  static bool Load(const std::string& path, Recording& out, std::string* error);
};

// The results that differ, one "name: recorded A, replayed B" each; empty
// when every recorded result is matched.
std::vector<std::string> CompareResults(const std::map<std::string, std::string>& recorded,
                                        const std::map<std::string, std::string>& replayed);

}  // namespace pl
