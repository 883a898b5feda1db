#include "platform/video/VideoModule.h"

#include "platform/core/Runtime.h"

namespace pl {

void VideoModule::Register(ComponentRegistry&) {}

bool VideoModule::Install(Runtime&, const EngineOptions&) { return true; }

}  // namespace pl
