#pragma once
// Scene data as components see it. A component's Configure reads its own
// fields; the loader reports unknown or mistyped fields, and references that
// name no object, with file, object and field.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace pl {

// A broken scene or template file: "FILE: object PATH: field FIELD: what".
class SceneError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The values a numeric field accepts, both ends included. Every number read
// from scene data is checked against one: the field's own where the reader
// gives it, the default otherwise (so no value is wildly out of scale).
struct Range {
  double min = -1e7, max = 1e7;
};

struct DataNode;  // one parsed JSON value, shared and read-only
class SceneBuild;

// A template (prefab): an object description that Instantiate copies.
class Template {
 public:
  Template() = default;
  Template(std::shared_ptr<const DataNode> node, std::string file) : node_(std::move(node)), file_(std::move(file)) {}
  explicit operator bool() const { return node_ != nullptr; }
  const std::shared_ptr<const DataNode>& node() const { return node_; }
  const std::string& file() const { return file_; }

 private:
  std::shared_ptr<const DataNode> node_;
  std::string file_;
};

class ComponentData {
 public:
  ComponentData(std::shared_ptr<const DataNode> node, std::string where, SceneBuild* build, GameObject* self);
  ~ComponentData();

  bool Has(const std::string& field) const;
  // Each Read leaves `out` untouched when the field is absent (so the default
  // set in the class stands) and throws SceneError when it has the wrong type.
  void Read(const std::string& field, bool& out);
  // Numbers outside `range` are a scene error naming the field.
  void Read(const std::string& field, int& out, Range range = {});
  void Read(const std::string& field, float& out, Range range = {});
  void Read(const std::string& field, double& out, Range range = {});
  void Read(const std::string& field, std::string& out);
  void Read(const std::string& field, Vector2& out);
  void Read(const std::string& field, Vector3& out);
  void Read(const std::string& field, Quaternion& out);  // Euler degrees [x, y, z]
  void Read(const std::string& field, Color& out);       // [r, g, b(, a)] or "#RRGGBB(AA)"
  void Read(const std::string& field, Rect& out);        // [x, y, width, height]
  void Read(const std::string& field, std::vector<int>& out);
  void Read(const std::string& field, std::vector<float>& out);
  void Read(const std::string& field, std::vector<std::string>& out);
  void Read(const std::string& field, std::vector<Vector3>& out);
  void Read(const std::string& field, Template& out);  // a template name from resources/prefabs

  // An object reference: a name or a path ("Menus/Main"), resolved after the
  // whole scene is built; "" or null leaves the reference empty.
  void ReadRef(const std::string& field, Ref<GameObject>& out);
  template <class T>
  void ReadRef(const std::string& field, Ref<T>& out) {
    Note(field, "object", "");
    ReadObjectRef(field, [&out, field, this](GameObject* g) {
      T* c = g ? g->GetComponent<T>() : nullptr;
      if (g && !c) Fail(field, "object '" + g->name + "' has no component of the required type");
      out = c;
    });
  }
  template <class T>
  void ReadRefs(const std::string& field, std::vector<Ref<T>>& out) {
    Note(field, "objects", "");
    size_t n = ArraySize(field);
    out.assign(n, Ref<T>());
    for (size_t i = 0; i < n; ++i) {
      ReadObjectRefAt(field, i, [&out, i, field, this](GameObject* g) {
        if constexpr (std::is_same_v<T, GameObject>) {
          out[i] = g;
        } else {
          T* c = g ? g->GetComponent<T>() : nullptr;
          if (g && !c) Fail(field, "object '" + g->name + "' has no component of the required type");
          out[i] = c;
        }
      });
    }
  }

  // Nested data: an object field, or the elements of an array of objects.
  ComponentData Child(const std::string& field);
  size_t ArraySize(const std::string& field);
  ComponentData Element(const std::string& field, size_t index);

  // While set, every read reports its field (`where` names the nesting), the
  // kind of value it takes and the value it leaves in place as JSON: the
  // default, when the data has no such field. tools/list_components lists the
  // fields of every component type this way.
  struct FieldNote {
    std::string where, field, kind, value;
  };
  static inline std::function<void(const FieldNote&)> fieldObserver;

  // Marks a field as read without reading it (fields a component ignores).
  void Ignore(const std::string& field);
  // Throws SceneError naming this place and `field`.
  [[noreturn]] void Fail(const std::string& field, const std::string& what) const;
  // Fields present but never read.
  std::vector<std::string> Unread() const;
  const std::string& where() const { return where_; }
  GameObject* self() const { return self_; }

 private:
  friend struct ComponentDataAccess;
  template <class T>
  void Note(const std::string& field, const char* kind, const T& value) const {
    if (fieldObserver) NoteText(field, kind, ToJsonText(value));
  }
  void NoteText(const std::string& field, const char* kind, std::string value) const;
  static std::string ToJsonText(const char* text) { return text; }
  template <class T>
  static std::string ToJsonText(const T& value);
  void ReadObjectRef(const std::string& field, std::function<void(GameObject*)> set);
  void ReadObjectRefAt(const std::string& field, size_t i, std::function<void(GameObject*)> set);

  std::shared_ptr<const DataNode> node_;
  std::string where_;
  SceneBuild* build_;
  GameObject* self_;
  std::vector<std::string> read_;
};

}  // namespace pl
