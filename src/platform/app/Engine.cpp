#include "platform/app/Engine.h"

#include <memory>

#include "platform/anim/AnimModule.h"
#include "platform/app/Application.h"
#include "platform/app/RunRecording.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputModule.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/render/RenderModule.h"
#include "platform/services/ServicesModule.h"
#include "platform/storage/StorageModule.h"
#include "platform/ui/UIModule.h"
#include "platform/video/VideoModule.h"

namespace pl {

void Engine::RegisterComponents(ComponentRegistry& r) {
  PhysicsModule::Register(r);
  RenderModule::Register(r);
  AudioModule::Register(r);
  AnimModule::Register(r);
  UIModule::Register(r);
  VideoModule::Register(r);
  ServicesModule::Register(r);
  InputModule::Register(r);
  StorageModule::Register(r);
}

bool Engine::Setup(Runtime& runtime, const EngineOptions& options, std::string* error) {
  auto fail = [&](const std::string& what) {
    if (error) *error = what;
    return false;
  };
  runtime.random().Seed(options.seed);
  runtime.Install(std::make_unique<Application>(!options.headless, options.dataFolder));
  std::string storageError;
  if (!StorageModule::Install(runtime, options, &storageError)) return fail(storageError);
  // Frame order: device state, then the window (its event pump feeds the
  // devices), physics, audio, animation, canvas, video, game services.
  InputModule::Install(runtime, options);
  if (!RenderModule::Install(runtime, options)) return fail("no window could be opened");
  PhysicsModule::Install(runtime, options);
  AudioModule::Install(runtime, options);
  AnimModule::Install(runtime, options);
  UIModule::Install(runtime, options);
  VideoModule::Install(runtime, options);
  ServicesModule::Install(runtime, options);
  if (!options.inputScript.empty()) {
    auto script = std::make_unique<ScriptedInput>();
    std::string e;
    if (!script->LoadFile(options.inputScript, &e)) return fail(e);
    runtime.Install(std::move(script));
  }
  // Rides are recorded by the game through this one; a whole run (--record)
  // has its own. A replay comes first in the frame so recorders see its frames.
  if (!options.replayPath.empty()) {
    std::string e;
    if (!RunRecording::InstallPlayer(runtime, options.replayPath, &e)) return fail(e);
  }
  runtime.Install(std::make_unique<InputRecorder>(runtime));
  if (!options.recordPath.empty()) runtime.Install(std::make_unique<RunRecording>(runtime, options.recordPath));
  RegisterComponents(runtime.registry());
  return true;
}

}  // namespace pl
