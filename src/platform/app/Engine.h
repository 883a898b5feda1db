#pragma once
// Installs every platform service into a runtime, in frame order, and
// registers the platform's component types. The app and the test fixtures
// both start here, so headless runs use the same engine as windowed ones.
#include <string>

#include "platform/core/EngineOptions.h"

namespace pl {

class Runtime;
class ComponentRegistry;

class Engine {
 public:
  // False with `error` when a service that the options ask for is unusable
  // (settings database, input script, window).
  static bool Setup(Runtime& runtime, const EngineOptions& options, std::string* error);
  static void RegisterComponents(ComponentRegistry& registry);
};

}  // namespace pl
