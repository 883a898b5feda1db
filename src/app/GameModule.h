#pragma once
// Registers every game component type, folder by folder.
#include "platform/core/ComponentRegistry.h"

namespace powderline {

class GameModule {
 public:
  static void Register(pl::ComponentRegistry& registry);
};

}  // namespace powderline
