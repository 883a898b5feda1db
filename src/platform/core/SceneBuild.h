#pragma once
// Private to the runtime: turns parsed scene data into staged objects.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/SceneData.h"

namespace pl {

class Runtime;
class SceneManager;

struct DataNode {
  explicit DataNode(nlohmann::json v) : value(std::move(v)) {}
  nlohmann::json value;
};

class SceneBuild {
 public:
  SceneBuild(Runtime& runtime, SceneManager& scenes, std::string file);
  // Builds one object description (and its children); throws SceneError.
  GameObject* BuildObject(const std::shared_ptr<const DataNode>& node, Transform* parent, const std::string& parentPath);
  void DeferRef(const std::string& where, const std::string& field, const std::string& path, GameObject* self,
                std::function<void(GameObject*)> set);
  void ResolveRefs();
  Template LoadTemplate(const std::string& name);

  std::vector<GameObject*> staged;

 private:
  GameObject* Lookup(const std::string& path) const;
  struct PendingRef {
    std::string where, field, path;
    GameObject* self;
    std::function<void(GameObject*)> set;
  };
  Runtime& runtime_;
  SceneManager& scenes_;
  std::string file_;
  std::vector<PendingRef> refs_;
};

}  // namespace pl
