#include "platform/services/ServicesModule.h"

#include "platform/core/Runtime.h"

namespace pl {

void ServicesModule::Register(ComponentRegistry&) {}

bool ServicesModule::Install(Runtime&, const EngineOptions&) { return true; }

}  // namespace pl
