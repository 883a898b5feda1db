#include "platform/video/VideoModule.h"

#include "platform/core/Runtime.h"
#include "platform/video/HeadlessVideoBackend.h"
#include "platform/video/VideoPlayer.h"
#include "platform/video/VideoService.h"

namespace pl {

void VideoModule::Register(ComponentRegistry& r) { r.Register<VideoPlayer>("VideoPlayer"); }

bool VideoModule::Install(Runtime& runtime, const EngineOptions&) {
  // Headless until a decoding backend is installed here.
  runtime.Install(std::make_unique<VideoService>(std::make_unique<HeadlessVideoBackend>()));
  return true;
}

}  // namespace pl
