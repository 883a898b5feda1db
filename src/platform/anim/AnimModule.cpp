#include "platform/anim/AnimModule.h"

#include "platform/core/Runtime.h"

namespace pl {

void AnimModule::Register(ComponentRegistry&) {}

bool AnimModule::Install(Runtime&, const EngineOptions&) { return true; }

}  // namespace pl
