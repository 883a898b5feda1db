#pragma once
// Scenes are data: resources/scenes/NAME.json. The build list
// (resources/scenes/build.json) orders them; index 0 is the start-up scene.
//
// A load asked for during a frame happens at the end of that frame: the new
// scene is built and checked first (a broken file leaves the current scene
// running and names file, object and field); then the non-persistent objects
// are destroyed, the new objects woken (Awake, OnEnable in file order), and the
// scene-loaded notification fires. Each new component's Start runs before its
// first Update, in the next frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/SceneData.h"

namespace pl {

class Runtime;
class GameObject;
class Transform;

class SceneManager {
 public:
  explicit SceneManager(Runtime& runtime);
  ~SceneManager();

  // Reads resources/scenes/build.json; false (with lastError) if it is broken.
  bool LoadBuildList();
  const std::vector<std::string>& buildList() const { return build_; }
  int sceneCountInBuildSettings() const { return static_cast<int>(build_.size()); }
  // -1 when the scene is not in the build list.
  int BuildIndexOf(const std::string& name) const;

  // Deferred to the end of the frame.
  void LoadScene(const std::string& name);
  void LoadScene(int buildIndex);
  // Loads at once (start-up, tests). False with lastError set on failure.
  bool LoadSceneNow(const std::string& name);
  // Reads and builds the scene without running it (nothing of it stays):
  // false with lastError naming file, object and field when it would not load.
  bool CheckScene(const std::string& name);
  // Builds from a JSON text, for tests and tools; `file` names it in errors.
  bool LoadSceneFromText(const std::string& name, const std::string& text, const std::string& file);
  // End of frame: performs a pending load. True if a scene was loaded.
  bool ProcessPending();

  const std::string& activeSceneName() const { return active_; }
  int activeSceneIndex() const { return BuildIndexOf(active_); }
  const std::string& lastError() const { return lastError_; }

  using SceneLoadedHandler = std::function<void(const std::string& sceneName)>;
  int SubscribeSceneLoaded(SceneLoadedHandler handler);
  void UnsubscribeSceneLoaded(int id);

  // Told how far a scene being loaded has got: 0 as it starts, rising as
  // its objects are built and then brought to life, 1 when it is loaded. The window shows the loading bar
  // from it when a load takes more than a moment.
  using LoadingProgress = std::function<void(float share)>;
  void SetLoadingProgress(LoadingProgress progress) { progress_ = std::move(progress); }

  // Templates (prefabs) from resources/prefabs/NAME.json, cached.
  Template LoadTemplate(const std::string& name);
  Template TemplateFromText(const std::string& text, const std::string& file);
  GameObject* Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
  GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
  // Copies an object as it was built from its data (objects made in code
  // have none and cannot be copied: null).
  GameObject* Instantiate(GameObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

 private:
  bool LoadNamed(const std::string& name, bool activate);
  bool Build(const std::string& name, const std::string& text, const std::string& file, bool activate = true);

  Runtime& runtime_;
  std::vector<std::string> build_;
  std::string active_;
  std::string pending_;
  bool hasPending_ = false;
  std::string lastError_;
  struct Sub {
    int id;
    SceneLoadedHandler fn;
  };
  std::vector<Sub> subs_;
  int nextSub_ = 1;
  LoadingProgress progress_;
  std::vector<std::pair<std::string, Template>> templates_;
};

// Shorthands for game code.
SceneManager& Scenes();
GameObject* Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
GameObject* Instantiate(GameObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

}  // namespace pl
