#pragma once
// The log: plain lines, no levels. Lines go to standard error and to the log
// file in the data folder; tests replace the sink to read them.
#include <functional>
#include <string>
#include <string_view>

namespace pl {

class Log {
 public:
  using Sink = std::function<void(std::string_view line)>;

  static void Write(std::string_view line);
  // Opens DIR/powderline.log, keeping the previous run's as powderline.log.old.
  static bool OpenFile(const std::string& dataFolder);
  // Replaces where lines go (nullptr restores standard error + file).
  static void SetSink(Sink sink);
  static void SetEcho(bool toStderr);
};

}  // namespace pl
