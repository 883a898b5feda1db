/*
 * Gives components typed and checked access to their JSON fields. A Read reports to the observer,
 * finds the field through ComponentDataAccess, which also records its name in read_, then checks
 * the value and stores it or throws through Fail. Unread compares the recorded names with the keys
 * present, which is how the loader catches misspelled fields. Object references are not resolved
 * here but passed to SceneBuild, which calls their setters once the objects exist. Child and
 * Element wrap nested values in a ComponentData with a read_ list of its own.
 */
#include "platform/core/SceneData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/core/SceneBuild.h"

namespace pl {

using json = nlohmann::json;

ComponentData::ComponentData(std::shared_ptr<const DataNode> node, std::string where, SceneBuild* build,
                             GameObject* self)
    : node_(std::move(node)), where_(std::move(where)), build_(build), self_(self) {}

ComponentData::~ComponentData() = default;

bool ComponentData::Has(const std::string& field) const {
  // Asking does not mark the field as read: one that is tested here but never read still turns up
  // in Unread.
  Note(field, "optional, read when present", "");
  return node_ && node_->value.is_object() && node_->value.contains(field);
}

void ComponentData::Fail(const std::string& field, const std::string& what) const {
  throw SceneError(where_ + ": field '" + field + "': " + what);
}

struct ComponentDataAccess {
  static const json* Field(ComponentData& d, const std::string& field) {
    // Recorded even when the field is absent, and only once however often it is read. The pointer
    // returned below points into the shared tree, so it is good for as long as node_ keeps that
    // tree alive.
    if (std::find(d.read_.begin(), d.read_.end(), field) == d.read_.end()) d.read_.push_back(field);
    if (!d.Has(field)) return nullptr;
    return &d.node_->value.at(field);
  }
};
// Passes *this, so it works only inside ComponentData's members. It has to stay below the struct,
// where it would otherwise rewrite the declaration of the function it calls.
#define Field(f) ComponentDataAccess::Field(*this, f)

void ComponentData::Ignore(const std::string& field) { Field(field); }

void ComponentData::NoteText(const std::string& field, const char* kind, std::string value) const {
  // Note tests that an observer is set before it comes here; calling an empty std::function would
  // throw.
  fieldObserver({where_, field, kind, std::move(value)});
}

namespace {
// Floats as written in scene data: 0.6, not 0.6000000238418579.
json F(float v) {
  char buf[32];
  // Seven significant digits bring a float back to its short decimal form: 0.6f prints as "0.6",
  // and strtod gives the double nearest to that, which dumps as 0.6.
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
  return std::strtod(buf, nullptr);
}
json ToJson(bool v) { return v; }
json ToJson(int v) { return v; }
json ToJson(float v) { return F(v); }
json ToJson(double v) { return v; }
json ToJson(const std::string& v) { return v; }
json ToJson(Vector2 v) { return {F(v.x), F(v.y)}; }
json ToJson(Vector3 v) { return {F(v.x), F(v.y), F(v.z)}; }
// Written as Euler angles because that is the form the Quaternion Read accepts.
json ToJson(const Quaternion& q) { return ToJson(q.eulerAngles()); }
json ToJson(const Color& c) { return {F(c.r), F(c.g), F(c.b), F(c.a)}; }
json ToJson(const Rect& r) { return {F(r.x), F(r.y), F(r.width), F(r.height)}; }
json ToJson(const std::vector<float>& v) {
  json a = json::array();
  for (float e : v) a.push_back(F(e));
  return a;
}
json ToJson(const std::vector<Vector3>& v) {
  json a = json::array();
  for (Vector3 e : v) a.push_back(ToJson(e));
  return a;
}
json ToJson(const std::vector<int>& v) { return v; }
json ToJson(const std::vector<std::string>& v) { return v; }
}  // namespace

// Defined here and not in the header, so it can be instantiated only from this file. A reader for
// a new type needs a ToJson overload above.
template <class T>
std::string ComponentData::ToJsonText(const T& value) {
  return ToJson(value).dump();
}

std::vector<std::string> ComponentData::Unread() const {
  std::vector<std::string> out;
  if (!node_ || !node_->value.is_object()) return out;
  for (auto it = node_->value.begin(); it != node_->value.end(); ++it)
    if (std::find(read_.begin(), read_.end(), it.key()) == read_.end()) out.push_back(it.key());
  return out;
}

namespace {
std::string NumberText(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}
double Checked(const ComponentData& d, const std::string& field, double v, Range r) {
  // Negated so that a NaN, for which both comparisons are false, fails too. With a range of 0 to
  // 10, a value of 12 gives "expected a value from 0 to 10, got 12".
  if (!(v >= r.min && v <= r.max))
    d.Fail(field, "expected a value from " + NumberText(r.min) + " to " + NumberText(r.max) + ", got " + NumberText(v));
  return v;
}
// Callers that pass no range get Range's default limits. Fail never returns, so get is not reached
// on a value of the wrong type.
double Num(const ComponentData& d, const std::string& field, const json& v, Range r = {}) {
  if (!v.is_number()) d.Fail(field, "expected a number");
  return Checked(d, field, v.get<double>(), r);
}
int WholeNum(const ComponentData& d, const std::string& field, const json& v, Range r = {}) {
  // A float with no fraction counts as whole: 3.0 is accepted as 3, while 3.5 is refused. The
  // isfinite test is needed because floor of infinity equals infinity.
  bool whole = v.is_number_integer() ||
               (v.is_number_float() && std::isfinite(v.get<double>()) && std::floor(v.get<double>()) == v.get<double>());
  if (!whole) d.Fail(field, "expected a whole number");
  // Unsigned values need their own branch: read as int64_t, 18446744073709551615 would become -1
  // and could pass the range check.
  double x = v.is_number_unsigned() ? static_cast<double>(v.get<uint64_t>())
             : v.is_number_integer() ? static_cast<double>(v.get<int64_t>())
                                     : v.get<double>();
  // The reader's range is cut to what an int can hold, so the cast below stays defined even if the
  // range is wider: a maximum of 1e10 becomes 2147483647.
  Checked(d, field, x, {std::max(r.min, -2147483648.0), std::min(r.max, 2147483647.0)});
  return static_cast<int>(x);
}
}  // namespace

void ComponentData::Read(const std::string& field, bool& out) {
  // Noted before the lookup, while out still holds the component's default. The other readers keep
  // the same order, because a later note would report the value from the data.
  Note(field, "bool", out);
  const json* n = Field(field);
  if (!n) return;
  if (!(*n).is_boolean()) Fail(field, "expected true or false");
  out = (*n).get<bool>();
}

void ComponentData::Read(const std::string& field, int& out, Range range) {
  Note(field, "whole number", out);
  if (const json* n = Field(field)) out = WholeNum(*this, field, *n, range);
}

void ComponentData::Read(const std::string& field, float& out, Range range) {
  Note(field, "number", out);
  // The range is checked on the double, before precision is lost in the cast.
  if (const json* n = Field(field)) out = static_cast<float>(Num(*this, field, *n, range));
}

void ComponentData::Read(const std::string& field, double& out, Range range) {
  Note(field, "number", out);
  if (const json* n = Field(field)) out = Num(*this, field, *n, range);
}

void ComponentData::Read(const std::string& field, std::string& out) {
  Note(field, "text", out);
  const json* n = Field(field);
  if (!n) return;
  if (!(*n).is_string()) Fail(field, "expected a text");
  out = (*n).get<std::string>();
}

namespace {
std::vector<float> Floats(const ComponentData& d, const std::string& field, const json& v, size_t minN, size_t maxN) {
  // Equal bounds give "an array of 3 numbers", while bounds of 3 and 4 give "an array of 3-4
  // numbers". The elements are then held to the default range.
  if (!v.is_array() || v.size() < minN || v.size() > maxN)
    d.Fail(field, "expected an array of " + std::to_string(minN) + (minN == maxN ? "" : "-" + std::to_string(maxN)) +
                      " numbers");
  std::vector<float> out;
  for (auto& e : v) out.push_back(static_cast<float>(Num(d, field, e)));
  return out;
}
}  // namespace

void ComponentData::Read(const std::string& field, Vector2& out) {
  Note(field, "[x, y]", out);
  if (const json* n = Field(field)) {
    auto f = Floats(*this, field, (*n), 2, 2);
    out = {f[0], f[1]};
  }
}

void ComponentData::Read(const std::string& field, Vector3& out) {
  Note(field, "[x, y, z]", out);
  if (const json* n = Field(field)) {
    auto f = Floats(*this, field, (*n), 3, 3);
    out = {f[0], f[1], f[2]};
  }
}

void ComponentData::Read(const std::string& field, Quaternion& out) {
  Note(field, "Euler degrees [x, y, z]", out);
  if (const json* n = Field(field)) {
    auto f = Floats(*this, field, (*n), 3, 3);
    out = Quaternion::Euler(f[0], f[1], f[2]);
  }
}

void ComponentData::Read(const std::string& field, Rect& out) {
  Note(field, "[x, y, width, height]", out);
  if (const json* n = Field(field)) {
    auto f = Floats(*this, field, (*n), 4, 4);
    out = {f[0], f[1], f[2], f[3]};
  }
}

bool ParseHexColor(const std::string& s, Color& out) {
  if (s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  // Alpha starts at 255, so the seven-character form comes out opaque.
  unsigned vals[4] = {0, 0, 0, 255};
  // Each step reads the two digits after position i. For "#FF8000", i = 0 gives FF = 255, i = 2
  // gives 80 = 128 and i = 4 gives 00 = 0, so the colour is about (1, 0.502, 0, 1). A bad digit
  // returns before out is written.
  for (size_t i = 0; i + 1 < s.size(); i += 2) {
    unsigned v = 0;
    for (size_t k = 1; k <= 2; ++k) {
      char c = s[i + k];
      v <<= 4;
      if (c >= '0' && c <= '9') v |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f') v |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') v |= static_cast<unsigned>(c - 'A' + 10);
      else return false;
    }
    vals[i / 2] = v;
  }
  out = {vals[0] / 255.0f, vals[1] / 255.0f, vals[2] / 255.0f, vals[3] / 255.0f};
  return true;
}

void ComponentData::Read(const std::string& field, Color& out) {
  Note(field, "colour", out);
  const json* n = Field(field);
  if (!n) return;
  if ((*n).is_string()) {
    if (!ParseHexColor((*n).get<std::string>(), out)) Fail(field, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return;
  }
  // Array values are used as they stand, not divided by 255, and a missing fourth number means
  // alpha 1.
  auto f = Floats(*this, field, (*n), 3, 4);
  out = {f[0], f[1], f[2], f.size() > 3 ? f[3] : 1.0f};
}

void ComponentData::Read(const std::string& field, std::vector<int>& out) {
  Note(field, "whole numbers", out);
  const json* n = Field(field);
  if (!n) return;
  if (!(*n).is_array()) Fail(field, "expected an array of whole numbers");
  // The list in the data replaces the default instead of adding to it, so an empty array gives an
  // empty list. The other list readers do the same.
  out.clear();
  for (auto& e : (*n)) {
    // Stricter than the single int reader: an element written as 3.0 is refused here.
    if (!e.is_number_integer()) Fail(field, "expected an array of whole numbers");
    out.push_back(WholeNum(*this, field, e));
  }
}

void ComponentData::Read(const std::string& field, std::vector<float>& out) {
  Note(field, "numbers", out);
  const json* n = Field(field);
  if (!n) return;
  if (!(*n).is_array()) Fail(field, "expected an array of numbers");
  out.clear();
  for (auto& e : (*n)) out.push_back(static_cast<float>(Num(*this, field, e)));
}

void ComponentData::Read(const std::string& field, std::vector<std::string>& out) {
  Note(field, "texts", out);
  const json* n = Field(field);
  if (!n) return;
  if (!(*n).is_array()) Fail(field, "expected an array of texts");
  out.clear();
  for (auto& e : (*n)) {
    if (!e.is_string()) Fail(field, "expected an array of texts");
    out.push_back(e.get<std::string>());
  }
}

void ComponentData::Read(const std::string& field, std::vector<Vector3>& out) {
  Note(field, "[x, y, z] list", out);
  const json* n = Field(field);
  if (!n) return;
  if (!(*n).is_array()) Fail(field, "expected an array of [x, y, z]");
  out.clear();
  for (auto& e : (*n)) {
    auto f = Floats(*this, field, e, 3, 3);
    out.push_back({f[0], f[1], f[2]});
  }
}

void ComponentData::Read(const std::string& field, Template& out) {
  Note(field, "template name", "");
  std::string name;
  // The text reader checks the type and marks the field as read. An absent field and an empty name
  // both leave out unchanged.
  Read(field, name);
  if (name.empty()) return;
  if (!build_) Fail(field, "templates can only be named in scene data");
  out = build_->LoadTemplate(name);
  if (!out) Fail(field, "no template '" + name + "' in resources/prefabs");
}

void ComponentData::ReadRef(const std::string& field, Ref<GameObject>& out) {
  Note(field, "object", "");
  // The lambda holds out by reference and runs only in ResolveRefs, so out must still exist at the
  // same address then; a local variable would not do.
  ReadObjectRef(field, [&out](GameObject* g) { out = g; });
}

void ComponentData::ReadObjectRef(const std::string& field, std::function<void(GameObject*)> set) {
  const json* n = Field(field);
  // For an absent field, null or an empty text the setter is never called, so the target keeps the
  // value it has.
  if (!n || (*n).is_null()) return;
  if (!(*n).is_string()) Fail(field, "expected an object name or path");
  std::string path = (*n).get<std::string>();
  if (path.empty()) return;
  if (!build_) Fail(field, "object references can only be resolved in scene data");
  build_->DeferRef(where_, field, path, self_, std::move(set));
}

void ComponentData::ReadObjectRefAt(const std::string& field, size_t i, std::function<void(GameObject*)> set) {
  const json* n = Field(field);
  if (!n) return;
  // The caller must already know that the field is an array with more than i elements; ReadRefs
  // gets its count from ArraySize.
  const json& e = (*n).at(i);
  if (e.is_null()) return;
  if (!e.is_string()) Fail(field, "expected an array of object names or paths");
  std::string path = e.get<std::string>();
  if (path.empty()) return;
  if (!build_) Fail(field, "object references can only be resolved in scene data");
  // The index becomes part of the field name, so a broken third entry of "targets" is reported as
  // "targets[2]".
  build_->DeferRef(where_, field + "[" + std::to_string(i) + "]", path, self_, std::move(set));
}

ComponentData ComponentData::Child(const std::string& field) {
  Note(field, "object of fields", "");
  const json* n = Field(field);
  if (n && !(*n).is_object()) Fail(field, "expected an object");
  // An absent field becomes an empty object, so nested reads keep their defaults and the observer
  // still sees the nested fields. The parent counts the whole field as read; only the child's own
  // Unread knows about the keys inside.
  auto sub = n ? node_->Sub(*n) : std::make_shared<DataNode>(json::object());
  return ComponentData(sub, where_ + "." + field, build_, self_);
}

size_t ComponentData::ArraySize(const std::string& field) {
  Note(field, "array", "");
  const json* n = Field(field);
  // Zero for an absent field means that a loop over the elements simply does not run.
  if (!n) return 0;
  if (!(*n).is_array()) Fail(field, "expected an array");
  return (*n).size();
}

ComponentData ComponentData::Element(const std::string& field, size_t index) {
  const json* n = Field(field);
  // The array and bounds tests come before at(), so a bad index becomes a SceneError that names
  // the field.
  if (!n || !(*n).is_array() || index >= (*n).size()) Fail(field, "no element " + std::to_string(index));
  auto sub = node_->Sub((*n).at(index));
  return ComponentData(sub, where_ + "." + field + "[" + std::to_string(index) + "]", build_, self_);
}

}  // namespace pl
