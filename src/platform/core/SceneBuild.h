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

// A value inside a parsed file; the file's whole tree stays alive while any
// node of it does, so nodes are shared without copying.
struct DataNode {
  explicit DataNode(nlohmann::json v) : root(std::make_shared<const nlohmann::json>(std::move(v))), value(*root) {}
  DataNode(std::shared_ptr<const nlohmann::json> r, const nlohmann::json& v) : root(std::move(r)), value(v) {}
  std::shared_ptr<DataNode> Sub(const nlohmann::json& child) const { return std::make_shared<DataNode>(root, child); }

  std::shared_ptr<const nlohmann::json> root;
  const nlohmann::json& value;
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
