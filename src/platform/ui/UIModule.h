#pragma once
// Plugs the ui services and component types into a runtime.
#include "platform/core/ComponentRegistry.h"
#include "platform/core/EngineOptions.h"

namespace pl {

class Runtime;

class UIModule {
 public:
  static void Register(ComponentRegistry& registry);
  static bool Install(Runtime& runtime, const EngineOptions& options);
};

}  // namespace pl
