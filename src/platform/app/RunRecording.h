#pragma once
// --record FILE and --replay FILE for whole runs.
//  - Recording: from the first frame of the run, menus included; the header
//    holds the seed, the date and the settings store as they were at
//    start-up; the results (the report's "game" and "rider" objects) are
//    taken when the run ends, and the file is written then.
//  - Replaying: the settings come from the recording into a store in memory
//    (the player's own saves are never touched), the date and the seed are
//    the recorded ones, and the run stops at the recording's end with its
//    verdict in the log. A ride recording starts the game at its course.
#include <map>
#include <memory>
#include <string>

#include "platform/core/Service.h"
#include "platform/input/InputRecorder.h"

namespace pl {

class Runtime;
class InputPlayer;

class RunRecording : public Service {
 public:
  RunRecording(Runtime& runtime, std::string path);
  void Shutdown() override;

  // The report's "game" and "rider" objects as flat "game.field" results.
  static std::map<std::string, std::string> ReportResults(Runtime& runtime);
  // Installs an InputPlayer for `path`: false with `error` on a bad file.
  static bool InstallPlayer(Runtime& runtime, const std::string& path, std::string* error);

 private:
  Runtime& runtime_;
  std::string path_;
  InputRecorder recorder_;
};

}  // namespace pl
