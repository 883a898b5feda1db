/*
 * Walks the current world's objects in order and returns the first match, so with several matches
 * the world's object order decides.
 */
#include "game/NamedComponents.h"

#include "platform/core/Runtime.h"

namespace powderline {

pl::Component* NamedComponents::Find(const std::string& typeName) {
  for (auto& obj : pl::CurrentWorld().objects()) {
    if (obj->destroyRequested() || !obj->activeInHierarchy()) continue;
    for (auto& c : obj->components())
      if (!c->destroyRequested() && c->typeName() == typeName) return c.get();
  }
  return nullptr;
}

}  // namespace powderline
