#pragma once
// Registers the replay subsystem's component types.
#include "platform/core/ComponentRegistry.h"

namespace powderline {

class ReplayTypes {
 public:
  static void Register(pl::ComponentRegistry& registry);
};

}  // namespace powderline
