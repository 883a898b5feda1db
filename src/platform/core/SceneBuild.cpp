/*
 * Turns parsed JSON object descriptions into staged world objects, then connects the references
 * between them. BuildObject recurses through prefabs and children, lists each object it creates in
 * staged, and gives every component a ComponentData through which it can queue references with
 * DeferRef. ResolveRefs has to run after the last BuildObject call, because a reference may name
 * an object described later. Failures leave as exceptions while staged still holds what was made,
 * so the caller must discard those objects.
 */
#include "platform/core/SceneBuild.h"

#include <set>

#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"

namespace pl {

using json = nlohmann::json;

SceneBuild::SceneBuild(Runtime& runtime, SceneManager& scenes, std::string file)
    : runtime_(runtime), scenes_(scenes), file_(std::move(file)) {}

Template SceneBuild::LoadTemplate(const std::string& name) { return scenes_.LoadTemplate(name); }

namespace {

// BuildObject rejects a key that is not listed here, so a new object field must be added to this
// set as well as handled there. The "comment" key is accepted and its value is never looked at.
const std::set<std::string> kObjectKeys = {"name",   "active",     "layer",      "tag",     "position", "rotation",
                                           "scale", "persistent", "components", "children", "prefab",   "comment"};

Vector3 Vec3(const json& v, const std::string& where, const char* key) {
  if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
    throw SceneError(where + ": field '" + key + "': expected [x, y, z]");
  Range r;
  // The test runs on the double, before narrowing to float, and its negated form also rejects a
  // NaN. The limits in the message are written by hand and have to follow any change to Range's
  // defaults.
  for (size_t i = 0; i < 3; ++i)
    if (!(v[i].get<double>() >= r.min && v[i].get<double>() <= r.max))
      throw SceneError(where + ": field '" + key + "': expected values from -1e+07 to 1e+07");
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

}  // namespace

GameObject* SceneBuild::BuildObject(const std::shared_ptr<const DataNode>& nodePtr, Transform* parent,
                                    const std::string& parentPath) {
  const json& node = nodePtr->value;
  std::string file = file_;
  if (!node.is_object()) throw SceneError(file + ": " + (parentPath.empty() ? "" : "under '" + parentPath + "': ") +
                                          "an object description must be a JSON object");
  if (node.contains("name") && !node["name"].is_string())
    throw SceneError(file + ": object " + (parentPath.empty() ? "" : "under '" + parentPath + "' ") +
                     "field 'name': expected a text");
  std::string name = node.value("name", std::string("GameObject"));
  std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  std::string where = file + ": object '" + path + "'";
  for (auto it = node.begin(); it != node.end(); ++it)
    if (!kObjectKeys.count(it.key())) throw SceneError(where + ": unknown field '" + it.key() + "'");

  GameObject* g = nullptr;
  if (node.contains("prefab")) {
    if (!node["prefab"].is_string()) throw SceneError(where + ": field 'prefab': expected a template name");
    Template t = LoadTemplate(node["prefab"].get<std::string>());
    if (!t) throw SceneError(where + ": field 'prefab': no template '" + node["prefab"].get<std::string>() + "'");
    std::string saved = file_;
    // While the template is built, error messages and stored source data must name the template's
    // own file. It is put back afterwards because the components and children below belong to the
    // outer file.
    file_ = t.file();
    // The recursion has already staged and parented this object. Fields below are then applied
    // over the template's: layer 3 in the template and 5 here ends as 5, while components and
    // children add to those the template brought.
    g = BuildObject(t.node(), parent, parentPath);
    file_ = saved;
    // Without this test the fallback "GameObject" would replace the name set by the template.
    if (node.contains("name")) g->name = name;
  } else {
    g = runtime_.world().CreateStaged(name);
    // Staged before any later check can throw, so a failed build can still discard it.
    staged.push_back(g);
    // SceneManager::Instantiate rebuilds a copy of an object from this description and file name.
    g->setSourceData(nodePtr, file_);
    if (parent) g->transform().SetParent(parent, false);
  }

  if (node.contains("active")) {
    if (!node["active"].is_boolean()) throw SceneError(where + ": field 'active': expected true or false");
    g->SetActive(node["active"].get<bool>());
  }
  if (node.contains("layer")) {
    const json& l = node["layer"];
    // The integer test comes first, so 3.0 is refused. An unsigned value too large for int64_t,
    // such as 18446744073709551615, turns into -1 and fails the lower bound.
    if (!l.is_number_integer() || l.get<int64_t>() < 0 || l.get<int64_t>() > 31)
      throw SceneError(where + ": field 'layer': expected a whole number 0..31");
    g->setLayer(l.get<int>());
  }
  if (node.contains("tag")) {
    if (!node["tag"].is_string()) throw SceneError(where + ": field 'tag': expected a text");
    g->tag = node["tag"].get<std::string>();
  }
  if (node.contains("position")) g->transform().setLocalPosition(Vec3(node["position"], where, "position"));
  if (node.contains("rotation")) g->transform().setLocalEulerAngles(Vec3(node["rotation"], where, "rotation"));
  if (node.contains("scale")) g->transform().setLocalScale(Vec3(node["scale"], where, "scale"));
  if (node.contains("persistent")) {
    if (!node["persistent"].is_boolean()) throw SceneError(where + ": field 'persistent': expected true or false");
    // Only true has an effect: false does not clear a flag the template has set.
    if (node["persistent"].get<bool>()) g->persistent_ = true;
  }

  if (node.contains("components")) {
    const json& comps = node["components"];
    if (!comps.is_array()) throw SceneError(where + ": field 'components': expected an array");
    for (size_t i = 0; i < comps.size(); ++i) {
      const json& c = comps[i];
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
        throw SceneError(where + ": component " + std::to_string(i) + ": needs a \"type\"");
      std::string type = c["type"].get<std::string>();
      std::string cwhere = where + ": component '" + type + "'";
      std::unique_ptr<Component> comp = runtime_.registry().Create(type);
      if (!comp) throw SceneError(cwhere + ": unknown component type");
      comp->typeName_ = type;
      Component* raw = g->AddComponent(std::move(comp));
      auto cnode = nodePtr->Sub(c);
      ComponentData data(cnode, cwhere, this, g);
      // The loader has used "type" itself, so it is marked as read to keep it out of Unread below.
      data.Ignore("type");
      if (c.contains("enabled")) {
        bool on = true;
        data.Read("enabled", on);
        raw->enabled_ = on;
      }
      try {
        raw->Configure(data);
      } catch (const SceneError&) {
        // A SceneError already names its place; other exceptions get the component's place put in
        // front.
        throw;
      } catch (const std::exception& e) {
        throw SceneError(cwhere + ": " + e.what());
      }
      // Only meaningful after Configure, whose reads decide which names count as known.
      auto unread = data.Unread();
      if (!unread.empty()) throw SceneError(cwhere + ": unknown field '" + unread.front() + "'");
    }
  }

  if (node.contains("children")) {
    const json& kids = node["children"];
    if (!kids.is_array()) throw SceneError(where + ": field 'children': expected an array");
    for (const json& k : kids) BuildObject(nodePtr->Sub(k), &g->transform(), path);
  }
  return g;
}

void SceneBuild::DeferRef(const std::string& where, const std::string& field, const std::string& path,
                          GameObject* self, std::function<void(GameObject*)> set) {
  // Nothing is looked up yet. The strings are copied and the setter is kept until ResolveRefs runs
  // it.
  refs_.push_back({where, field, path, self, std::move(set)});
}

static GameObject* FindPath(const std::vector<GameObject*>& pool, const std::string& path) {
  // For "Menus/Main" the first part is "Menus" and Transform::Find gets "Main". If one "Menus" has
  // no such child, the loop goes on to the next object of that name. Without a slash, substr takes
  // the whole path.
  size_t slash = path.find('/');
  std::string first = path.substr(0, slash);
  for (GameObject* g : pool) {
    if (!g || g->name != first) continue;
    if (slash == std::string::npos) return g;
    if (Transform* t = g->transform().Find(path.substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}

GameObject* SceneBuild::Lookup(const std::string& rawPath) const {
  std::string path = rawPath;
  if (!path.empty() && path.front() == '/') path.erase(0, 1);
  // Objects being built win over live ones with the same path; live objects already marked for
  // destruction are left out.
  if (GameObject* g = FindPath(staged, path)) return g;
  std::vector<GameObject*> live;
  for (auto& o : runtime_.world().objects())
    if (o && !o->destroyRequested()) live.push_back(o.get());
  return FindPath(live, path);
}

void SceneBuild::ResolveRefs() {
  for (auto& r : refs_) {
    GameObject* g = Lookup(r.path);
    if (!g) throw SceneError(r.where + ": field '" + r.field + "': no object '" + r.path + "'");
    r.set(g);
  }
  // Reached only when every reference was found and set, since the first failure throws out of the
  // loop.
  refs_.clear();
}

}  // namespace pl
