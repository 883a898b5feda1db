#pragma once
// The --report file: one JSON object written at exit. Subsystems add their
// own object through a provider.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace pl {

class ReportObject {
 public:
  ReportObject();
  ~ReportObject();
  ReportObject(ReportObject&&) noexcept;
  ReportObject& operator=(ReportObject&&) noexcept;

  void Set(const std::string& key, int v);
  void Set(const std::string& key, long long v);
  void Set(const std::string& key, double v);
  void Set(const std::string& key, float v) { Set(key, static_cast<double>(v)); }
  void Set(const std::string& key, bool v);
  void Set(const std::string& key, const std::string& v);
  void Set(const std::string& key, const char* v) { Set(key, std::string(v)); }
  void Set(const std::string& key, Vector3 v);
  void Set(const std::string& key, const std::vector<int>& v);
  void Set(const std::string& key, const std::vector<std::string>& v);
  // A nested object, created on first use.
  ReportObject& Object(const std::string& key);
  std::string Dump(int indent = 2) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pl
