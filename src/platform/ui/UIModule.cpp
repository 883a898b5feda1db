#include "platform/ui/UIModule.h"

#include "platform/core/Runtime.h"

namespace pl {

void UIModule::Register(ComponentRegistry&) {}

bool UIModule::Install(Runtime&, const EngineOptions&) { return true; }

}  // namespace pl
