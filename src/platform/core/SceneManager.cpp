/*
 * Loads scenes and templates from JSON and brings the resulting objects into the world. LoadScene
 * only records a request, which ProcessPending carries out; LoadSceneNow and CheckScene share
 * LoadNamed, which reads the file and passes its text to Build. Build stages the objects and
 * resolves their references before it destroys the old scene, so a failure up to that point
 * discards the staged objects and keeps the current scene. Instantiate follows the same order of
 * stage, resolve and activate for a single template, and LoadTemplate caches templates by name.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneBuild.h"

namespace pl {

namespace {
constexpr float kBuildShare = 0.4f;  // of a scene load's progress
}  // namespace

using json = nlohmann::json;

SceneManager::SceneManager(Runtime& runtime) : runtime_(runtime) {}
SceneManager::~SceneManager() = default;

bool SceneManager::LoadBuildList() {
  const std::string file = "scenes/build.json";
  auto text = runtime_.resources().ReadText(file);
  if (!text) {
    lastError_ = file + ": missing";
    return false;
  }
  // With exceptions turned off, bad JSON yields a discarded value instead of a throw, so that is
  // tested first.
  json j = json::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("scenes") || !j["scenes"].is_array()) {
    lastError_ = file + ": field 'scenes': expected an array of scene names";
    return false;
  }
  build_.clear();
  for (auto& s : j["scenes"]) {
    if (!s.is_string()) {
      lastError_ = file + ": field 'scenes': expected an array of scene names";
      return false;
    }
    build_.push_back(s.get<std::string>());
  }
  return true;
}

int SceneManager::BuildIndexOf(const std::string& name) const {
  auto it = std::find(build_.begin(), build_.end(), name);
  return it == build_.end() ? -1 : static_cast<int>(it - build_.begin());
}

void SceneManager::LoadScene(const std::string& name) {
  // A second request before ProcessPending replaces the first, so only the last name is loaded.
  pending_ = name;
  hasPending_ = true;
}

void SceneManager::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(build_.size())) {
    Log::Write("Scene with build index " + std::to_string(buildIndex) + " is not in the build list");
    return;
  }
  LoadScene(build_[static_cast<size_t>(buildIndex)]);
}

bool SceneManager::ProcessPending() {
  if (!hasPending_) return false;
  // Cleared before the load, so a LoadScene call made while it runs sets the flag again for the
  // next ProcessPending.
  hasPending_ = false;
  return LoadSceneNow(pending_);
}

bool SceneManager::LoadSceneNow(const std::string& name) { return LoadNamed(name, true); }

bool SceneManager::CheckScene(const std::string& name) { return LoadNamed(name, false); }

bool SceneManager::LoadNamed(const std::string& name, bool activate) {
  // The name becomes part of a file path below, so it is checked before any file is read.
  if (!Resources::SafeName(name)) {
    lastError_ = "scene name '" + name + "' is not a plain name";
    Log::Write(lastError_);
    return false;
  }
  std::string file = "scenes/" + name + ".json";
  auto text = runtime_.resources().ReadText(file);
  if (!text) {
    lastError_ = file + ": no such scene";
    Log::Write(lastError_);
    return false;
  }
  return Build(name, *text, file, activate);
}

bool SceneManager::LoadSceneFromText(const std::string& name, const std::string& text, const std::string& file) {
  return Build(name, text, file);
}

bool SceneManager::Build(const std::string& name, const std::string& text, const std::string& file, bool activate) {
  SceneBuild b(runtime_, *this, file);
  try {
    std::shared_ptr<DataNode> root;
    try {
      root = std::make_shared<DataNode>(json::parse(text));
    } catch (const json::out_of_range& e) {
      // A number too large for any value (1e999).
      throw SceneError(file + ": not valid JSON (" + e.what() + ")");
    }
    const json& j = root->value;
    if (!j.is_object()) throw SceneError(file + ": a scene file must be a JSON object");
    for (auto it = j.begin(); it != j.end(); ++it)
      if (it.key() != "objects" && it.key() != "comment") throw SceneError(file + ": unknown field '" + it.key() + "'");
    if (!j.contains("objects") || !j.at("objects").is_array())
      throw SceneError(file + ": field 'objects': expected an array");
    const json& objects = j.at("objects");
    // Building is the first part of a load, bringing the objects to life
    // (Awake, where a course grows its trees) the rest.
    const auto tell = [&](size_t built) {
      // With 2 of 4 objects built this reports 0.4 * 2 / 4 = 0.2. The max keeps a scene with no
      // objects from dividing by zero. CheckScene reports no progress.
      if (activate && progress_)
        progress_(kBuildShare * static_cast<float>(built) / static_cast<float>(std::max<size_t>(1, objects.size())));
    };
    tell(0);
    size_t built = 0;
    for (auto& o : objects) {
      b.BuildObject(root->Sub(o), nullptr, "");
      tell(++built);
    }
    b.ResolveRefs();
  } catch (const json::parse_error& e) {
    // This handler has to stay ahead of the general one: a parse_error is also a std::exception,
    // but its text does not name the file.
    runtime_.world().DiscardStaged(b.staged);
    lastError_ = file + ": not valid JSON (" + e.what() + ")";
    Log::Write(lastError_);
    return false;
  } catch (const std::exception& e) {
    runtime_.world().DiscardStaged(b.staged);
    lastError_ = e.what();
    Log::Write(lastError_);
    return false;
  }
  if (!activate) {
    // A check has by now run every Configure and resolved every reference; only the activation is
    // left out.
    runtime_.world().DiscardStaged(b.staged);
    return true;
  }
  runtime_.world().DestroySceneObjects();
  // Set before Activate, so active_ already names the new scene while its objects come to life.
  active_ = name;
  runtime_.world().Activate(b.staged, [&](float share) {
    // Takes over where building stopped: a share of 0.5 reports 0.4 + 0.6 * 0.5 = 0.7.
    if (progress_) progress_(kBuildShare + (1 - kBuildShare) * share);
  });
  auto subs = subs_;  // a handler may unsubscribe
  // Since this walks the copy, a handler removed during the round is still called, and one added
  // during it waits for the next load.
  for (auto& s : subs) s.fn(name);
  return true;
}

int SceneManager::SubscribeSceneLoaded(SceneLoadedHandler handler) {
  subs_.push_back({nextSub_, std::move(handler)});
  return nextSub_++;
}

void SceneManager::UnsubscribeSceneLoaded(int id) {
  subs_.erase(std::remove_if(subs_.begin(), subs_.end(), [id](const Sub& s) { return s.id == id; }), subs_.end());
}

Template SceneManager::TemplateFromText(const std::string& text, const std::string& file) {
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    Log::Write(file + ": not valid JSON");
    return {};
  }
  // Both forms are accepted: the description under an "object" key, or the whole file as the
  // description. Its fields are not checked until BuildObject runs.
  json object = j.contains("object") ? j["object"] : j;
  return Template(std::make_shared<DataNode>(std::move(object)), file);
}

Template SceneManager::LoadTemplate(const std::string& name) {
  // Cached copies share one parsed tree, so later calls do not read the file again. A failed load
  // is not cached and is tried afresh on each call.
  for (auto& [n, t] : templates_)
    if (n == name) return t;
  std::string file = "prefabs/" + name + ".json";
  auto text = runtime_.resources().ReadText(file);
  if (!text) return {};
  Template t = TemplateFromText(*text, file);
  if (t) templates_.emplace_back(name, t);
  return t;
}

GameObject* SceneManager::Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent) {
  if (!t) return nullptr;
  SceneBuild b(runtime_, *this, t.file());
  GameObject* root = nullptr;
  try {
    root = b.BuildObject(t.node(), nullptr, "");
    // Replaces the root's position and rotation from the template; its scale stays.
    root->transform().SetPositionAndRotation(position, rotation);
    b.ResolveRefs();
  } catch (const std::exception& e) {
    runtime_.world().DiscardStaged(b.staged);
    Log::Write(e.what());
    return nullptr;
  }
  // The parent is attached only after the build has succeeded, so a failure leaves it untouched.
  // Activation comes last, when the parent and pose are in place.
  if (parent) root->transform().SetParent(parent, true);
  runtime_.world().Activate(b.staged);
  return root;
}

GameObject* SceneManager::Instantiate(const Template& t, Transform* parent) {
  if (!t) return nullptr;
  // This call overwrites the template's position and rotation with the origin and identity, which
  // is why both are written again below. Scale was not touched and needs no such step.
  GameObject* g = Instantiate(t, Vector3::zero(), Quaternion::identity(), nullptr);
  if (!g) return nullptr;
  // Keep the template's own local pose under the parent.
  const json& n = t.node()->value;
  if (parent) {
    g->transform().SetParent(parent, false);
    if (n.contains("position")) {
      auto& p = n["position"];
      // The elements are read without checks because BuildObject has already thrown for anything
      // but three numbers.
      g->transform().setLocalPosition({p[0].get<float>(), p[1].get<float>(), p[2].get<float>()});
    }
    if (n.contains("rotation")) {
      auto& r = n["rotation"];
      g->transform().setLocalEulerAngles({r[0].get<float>(), r[1].get<float>(), r[2].get<float>()});
    }
  }
  return g;
}

GameObject* SceneManager::Instantiate(GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
  // The copy is built from the stored description, not from the live object, so changes made to
  // the original since it was built do not carry over. An object without a description gives null.
  if (!original.sourceData()) return nullptr;
  return Instantiate(Template(original.sourceData(), original.sourceFile()), position, rotation, parent);
}

SceneManager& Scenes() { return Runtime::Current().scenes(); }
GameObject* Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent) {
  return Scenes().Instantiate(t, position, rotation, parent);
}
GameObject* Instantiate(GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
  return Scenes().Instantiate(original, position, rotation, parent);
}

}  // namespace pl
