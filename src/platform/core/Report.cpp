/*
 * Collects report values as JSON with keys kept in the order they were first set. Plain values go
 * straight into the JSON held by Impl, while nested objects stay separate until Dump merges them.
 */
#include "platform/core/Report.h"

#include <map>
#include <nlohmann/json.hpp>

namespace pl {

struct ReportObject::Impl {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  std::map<std::string, std::unique_ptr<ReportObject>> children;
  // The map sorts its keys, so this list remembers the order in which children were created.
  std::vector<std::string> childOrder;
};

ReportObject::ReportObject() : impl_(std::make_unique<Impl>()) {}
ReportObject::~ReportObject() = default;
ReportObject::ReportObject(ReportObject&&) noexcept = default;
ReportObject& ReportObject::operator=(ReportObject&&) noexcept = default;

void ReportObject::Set(const std::string& k, int v) { impl_->json[k] = v; }
void ReportObject::Set(const std::string& k, long long v) { impl_->json[k] = v; }
void ReportObject::Set(const std::string& k, double v) { impl_->json[k] = v; }
void ReportObject::Set(const std::string& k, bool v) { impl_->json[k] = v; }
void ReportObject::Set(const std::string& k, const std::string& v) { impl_->json[k] = v; }
void ReportObject::Set(const std::string& k, Vector3 v) { impl_->json[k] = {v.x, v.y, v.z}; }
void ReportObject::Set(const std::string& k, const std::vector<int>& v) { impl_->json[k] = v; }
void ReportObject::Set(const std::string& k, const std::vector<std::string>& v) { impl_->json[k] = v; }

// The child sits behind a unique_ptr, so the returned reference stays valid while further children
// are added.
ReportObject& ReportObject::Object(const std::string& key) {
  auto& slot = impl_->children[key];
  if (!slot) {
    slot = std::make_unique<ReportObject>();
    impl_->childOrder.push_back(key);
  }
  return *slot;
}

std::string ReportObject::Dump(int indent) const {
  nlohmann::ordered_json out = impl_->json;
  // Children land after the plain keys; one that shares a plain key's name replaces that value.
  for (auto& k : impl_->childOrder) out[k] = nlohmann::ordered_json::parse(impl_->children.at(k)->Dump(-1));
  return out.dump(indent);
}

}  // namespace pl
