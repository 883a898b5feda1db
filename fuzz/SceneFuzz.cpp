// Feeds arbitrary bytes to the scene loader as a scene file, in the headless
// engine with every game component type, and runs two frames of whatever
// loaded. A broken file must be refused with a scene error, never crash,
// hang or eat memory (checks in tests/support/ReaderChecks.h).
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "game/GameModule.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "support/ReaderChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::unique_ptr<pl::Runtime> runtime = [] {
    pl::Log::SetSink([](std::string_view) {});
    auto r = std::make_unique<pl::Runtime>(pl::Runtime::Options{true, 1});
    std::string error;
    if (!pl::Engine::Setup(*r, pl::EngineOptions{}, &error)) std::abort();
    powderline::GameModule::Register(r->registry());
    r->scenes().LoadBuildList();
    return r;
  }();
  std::string fault = pltest::SceneFault(*runtime, std::string(reinterpret_cast<const char*>(data), size));
  if (!fault.empty()) {
    std::fprintf(stderr, "scene reader fault: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
