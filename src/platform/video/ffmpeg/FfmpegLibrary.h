#pragma once
// FFmpeg's libraries are opened the first time a clip is, not at launch: with
// the hundred-odd libraries behind them (every codec FFmpeg was built with)
// they would be loaded and linked before the window could open. The FFmpeg
// functions the backend calls are defined in FfmpegLibrary.cpp, each handing
// on to the library's own.
#include <string>

namespace pl::ffmpeg {

// Opens the libraries once (any thread); false with the reason when one is
// missing or lacks a function the backend calls.
bool LoadLibraries(std::string* error);

}  // namespace pl::ffmpeg
