/*
 * Registers the Animation component and installs an AnimationLibrary unless the runtime already
 * has one, so a repeated Install keeps the existing library.
 */
#include "platform/anim/AnimModule.h"

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationLibrary.h"
#include "platform/core/Runtime.h"

namespace pl {

void AnimModule::Register(ComponentRegistry& registry) { registry.Register<Animation>("Animation"); }

bool AnimModule::Install(Runtime& runtime, const EngineOptions&) {
  if (!runtime.Get<AnimationLibrary>()) runtime.Install(std::make_unique<AnimationLibrary>());
  return true;
}

}  // namespace pl
