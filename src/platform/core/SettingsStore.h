#pragma once
// The persistent key-value settings store: integers and strings under string
// keys, defaults for absent keys. Backends live in platform/storage.
#include <functional>
#include <string>

namespace pl {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual int GetInt(const std::string& key, int defaultValue = 0) = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") = 0;
  // Each write is committed before it returns.
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual bool HasKey(const std::string& key) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  // Every stored value in key order: one of `intValue` / `stringValue` is set.
  using Visitor = std::function<void(const std::string& key, const int* intValue, const std::string* stringValue)>;
  virtual void ForEach(const Visitor& visit) = 0;
  // Why the last write could not be stored ("" when everything is stored).
  // Unstored values stay readable and are written again with the next write.
  virtual std::string saveProblem() const { return ""; }
};

}  // namespace pl

#include <map>
#include <variant>

namespace pl {

// The in-memory store: tests, and runs that must leave no trace.
class MemorySettingsStore final : public SettingsStore {
 public:
  int GetInt(const std::string& key, int def) override {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return def;
  }
  std::string GetString(const std::string& key, const std::string& def) override {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return def;
  }
  void SetInt(const std::string& key, int v) override { values_[key] = v; }
  void SetString(const std::string& key, const std::string& v) override { values_[key] = v; }
  bool HasKey(const std::string& key) override { return values_.count(key) > 0; }
  void DeleteKey(const std::string& key) override { values_.erase(key); }
  void DeleteAll() override { values_.clear(); }
  void ForEach(const Visitor& visit) override {
    for (auto& [key, value] : values_) visit(key, std::get_if<int>(&value), std::get_if<std::string>(&value));
  }

 private:
  std::map<std::string, std::variant<int, std::string>> values_;
};

}  // namespace pl
