#pragma once
// Registers this folder's component types with the scene loader.
#include "platform/core/ComponentRegistry.h"

namespace powderline {

class PersistenceTypes {
 public:
  static void Register(pl::ComponentRegistry& registry);
};

}  // namespace powderline
