#pragma once
// Registers this folder's component types with the scene loader.
#include "platform/core/ComponentRegistry.h"

namespace Orvane {

class ScreenTypes {
 public:
  static void Register(pl::ComponentRegistry& registry);
};

}  // namespace Orvane
