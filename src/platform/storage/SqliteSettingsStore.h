#pragma once
// The settings store on SQLite: DATA_FOLDER/settings.db, one table
//   prefs(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, string_value TEXT)
// with exactly one value column set per row. WAL journal; every write is its
// own committed transaction before the call returns. Values are always bound
// as parameters.
#include <memory>
#include <string>

#include "platform/core/SettingsStore.h"

namespace pl {

class SqliteSettingsStore final : public SettingsStore {
 public:
  // Opens (creating if needed) the database file. Null with `error` set when
  // it cannot be opened or is not a settings database.
  static std::unique_ptr<SqliteSettingsStore> Open(const std::string& path, std::string* error = nullptr);
  ~SqliteSettingsStore() override;

  int GetInt(const std::string& key, int defaultValue = 0) override;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") override;
  void SetInt(const std::string& key, int value) override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  void ForEach(const Visitor& visit) override;

  const std::string& path() const { return path_; }

 private:
  struct Impl;
  explicit SqliteSettingsStore(std::unique_ptr<Impl> impl, std::string path);
  std::unique_ptr<Impl> impl_;
  std::string path_;
};

}  // namespace pl
