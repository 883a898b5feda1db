/*
 * Looks up a type name and runs its factory; the name list comes out in the map's sorted order.
 */
#include "platform/core/ComponentRegistry.h"

namespace pl {

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName) const {
  auto it = factories_.find(typeName);
  return it == factories_.end() ? nullptr : it->second();
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> out;
  for (auto& [k, v] : factories_) out.push_back(k);
  return out;
}

}  // namespace pl
