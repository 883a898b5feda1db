#include "platform/render/RenderModule.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace pl {

void RenderModule::Register(ComponentRegistry&) {}

bool RenderModule::Install(Runtime&, const EngineOptions& options) {
  if (!options.headless) Log::Write("This build has no window yet: running headless.");
  return true;
}

}  // namespace pl
