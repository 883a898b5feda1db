#pragma once
// Maps the type names used in scene files to component factories.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Component.h"

namespace pl {

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  template <class T>
  void Register(const std::string& typeName) {
    factories_[typeName] = [] { return std::make_unique<T>(); };
  }
  void Register(const std::string& typeName, Factory f) { factories_[typeName] = std::move(f); }
  bool Has(const std::string& typeName) const { return factories_.count(typeName) > 0; }
  // Null for an unknown type name.
  std::unique_ptr<Component> Create(const std::string& typeName) const;
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, Factory> factories_;
};

}  // namespace pl
