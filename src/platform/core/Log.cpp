/*
 * Sends each line to the sink if one is set, otherwise to standard error and the open log file.
 * One mutex guards the shared state, so lines from different threads don't mix.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>

namespace pl {
namespace {

struct LogState {
  std::mutex mutex;
  Log::Sink sink;
  std::ofstream file;
  bool echo = true;
};

LogState& State() {
  static LogState s;
  return s;
}

}  // namespace

void Log::Write(std::string_view line) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);  // video and audio workers may log too
  if (s.sink) {
    // Runs with the mutex held, so a sink must not call back into Log.
    s.sink(line);
    return;
  }
  if (s.echo) {
    std::cerr.write(line.data(), static_cast<std::streamsize>(line.size()));
    std::cerr.put('\n');
  }
  if (s.file.is_open()) {
    s.file.write(line.data(), static_cast<std::streamsize>(line.size()));
    s.file.put('\n');
    s.file.flush();
  }
}

bool Log::OpenFile(const std::string& dataFolder) {
  namespace fs = std::filesystem;
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  fs::path p = fs::path(dataFolder) / "powderline.log";
  std::error_code ec;
  // Has to come before the truncating open, which would erase the previous run's lines. A failed
  // rename is ignored.
  if (fs::exists(p, ec)) fs::rename(p, fs::path(dataFolder) / "powderline.log.old", ec);
  s.file.close();
  s.file.open(p, std::fstream::out | std::fstream::trunc);
  return s.file.is_open();
}

void Log::SetSink(Sink sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.sink = std::move(sink);
}

void Log::SetEcho(bool toStderr) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.echo = toStderr;
}

}  // namespace pl
