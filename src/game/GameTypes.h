#pragma once
// Registers this folder's component types with the scene loader.
#include "platform/core/ComponentRegistry.h"

namespace powderline {

class GameTypes {
 public:
  static void Register(pl::ComponentRegistry& registry);
};

}  // namespace powderline
