#pragma once
// Looks up a neighbour by the type name it was registered under ("MenuControl",
// "Boarder"), so the controller needs no compile-time link to folders built
// after it. Calls go to the neighbour as by-name messages.
#include <string>

#include "platform/core/Component.h"

namespace powderline {

class NamedComponents {
 public:
  // The first live component of that registered type on an active object, or null.
  static pl::Component* Find(const std::string& typeName);
};

}  // namespace powderline
