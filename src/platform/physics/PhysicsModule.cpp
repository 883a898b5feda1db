#include "platform/physics/PhysicsModule.h"

#include "platform/core/Runtime.h"

namespace pl {

void PhysicsModule::Register(ComponentRegistry&) {}

bool PhysicsModule::Install(Runtime&, const EngineOptions&) { return true; }

}  // namespace pl
