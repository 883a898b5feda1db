#include "platform/video/VideoModule.h"

#include "platform/core/Runtime.h"
#include "platform/video/HeadlessVideoBackend.h"
#include "platform/video/VideoPlayer.h"
#include "platform/video/VideoService.h"
#include "platform/video/ffmpeg/FfmpegVideoBackend.h"

namespace pl {

void VideoModule::Register(ComponentRegistry& r) { r.Register<VideoPlayer>("VideoPlayer"); }

// The desktop decodes clips with FFmpeg; headless runs (tests, bots,
// benchmarks) use the headless backend, whose clips run for the length in
// their sidecar without decoding a picture.
bool VideoModule::Install(Runtime& runtime, const EngineOptions& options) {
  std::unique_ptr<VideoBackend> backend;
  if (options.headless)
    backend = std::make_unique<HeadlessVideoBackend>();
  else
    backend = std::make_unique<FfmpegVideoBackend>();
  runtime.Install(std::make_unique<VideoService>(std::move(backend)));
  return true;
}

}  // namespace pl
