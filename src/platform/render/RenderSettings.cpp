/*
 * Finds the settings in force: the running render service's own, or one shared fallback set when
 * no service runs.
 */
#include "platform/render/RenderSettings.h"

#include "platform/render/RenderSystem.h"

namespace pl {

RenderSettings& RenderSettings::Current() {
  if (auto* rs = RenderSystem::Get()) return rs->settings();
  static RenderSettings fallback;
  return fallback;
}

}  // namespace pl
