#include "platform/video/ffmpeg/FfmpegLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace pl::ffmpeg {
namespace {

#define PL_STR2(x) #x
#define PL_STR(x) PL_STR2(x)
// The same major versions the game was built against.
constexpr const char* kNames[] = {
    "libavutil.so." PL_STR(LIBAVUTIL_VERSION_MAJOR),     "libswresample.so." PL_STR(LIBSWRESAMPLE_VERSION_MAJOR),
    "libswscale.so." PL_STR(LIBSWSCALE_VERSION_MAJOR),   "libavcodec.so." PL_STR(LIBAVCODEC_VERSION_MAJOR),
    "libavformat.so." PL_STR(LIBAVFORMAT_VERSION_MAJOR),
};

Library gLibrary;
const Library* gLoaded = nullptr;
std::string gWhy;

void Open() {
  void* handles[std::size(kNames)] = {};
  for (size_t i = 0; i < std::size(kNames); ++i) {
    handles[i] = dlopen(kNames[i], RTLD_NOW | RTLD_LOCAL);
    if (!handles[i]) {
      const char* e = dlerror();
      gWhy = std::string("FFmpeg library ") + kNames[i] + " not found" + (e ? std::string(": ") + e : "");
      return;
    }
  }
  auto find = [&](const char* name) -> void* {
    for (void* h : handles)
      if (void* f = dlsym(h, name)) return f;
    gWhy = std::string("FFmpeg call ") + name + " not found";
    return nullptr;
  };
  bool ok = true;
#define PL_FFMPEG_FIND(name)                                                          \
  gLibrary.name = reinterpret_cast<decltype(gLibrary.name)>(find(#name)); \
  ok = ok && gLibrary.name;
  PL_FFMPEG_CALLS(PL_FFMPEG_FIND)
#undef PL_FFMPEG_FIND
  if (!ok) return;
  // Our own log line says what went wrong with a clip; FFmpeg's chatter about
  // damaged packets would only repeat it on standard error.
  gLibrary.av_log_set_level(AV_LOG_FATAL);
  gLoaded = &gLibrary;
}

}  // namespace

const Library* Load(std::string* why) {
  static std::once_flag once;
  std::call_once(once, Open);
  if (!gLoaded && why) *why = gWhy;
  return gLoaded;
}

const Library& Av() { return gLibrary; }

}  // namespace pl::ffmpeg
