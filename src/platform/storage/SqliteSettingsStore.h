#pragma once
// The settings store on SQLite: DATA_FOLDER/settings.db, one table
//   prefs(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, string_value TEXT)
// with exactly one value column set per row. WAL journal; every write is its
// own committed transaction before the call returns. Values are always bound
// as parameters.
//
// A write that cannot be committed (read-only file, full disk, the file
// locked by another program) is kept in memory: reads see it, every later
// write tries it again first, and saveProblem() says why it failed until one
// succeeds. A locked file is waited for a few milliseconds only, so a frame
// never stalls on it.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/core/SettingsStore.h"

namespace pl {

class SqliteSettingsStore final : public SettingsStore {
 public:
  enum class Failure { None, Unusable, Broken };
  // How long a write waits for another program's lock.
  static constexpr int kBusyMilliseconds = 20;

  // Opens (creating if needed) the database file. Null with `error` set when
  // it cannot be opened; `failure` says Broken when the file is damaged, not
  // a database, or has a prefs table of another shape. `readOnly` opens it
  // as the system does a write-protected file.
  static std::unique_ptr<SqliteSettingsStore> Open(const std::string& path, std::string* error = nullptr,
                                                   Failure* failure = nullptr, bool readOnly = false);
  ~SqliteSettingsStore() override;

  int GetInt(const std::string& key, int defaultValue = 0) override;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") override;
  void SetInt(const std::string& key, int value) override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;
  void ForEach(const Visitor& visit) override;
  std::string saveProblem() const override { return problem_; }

  const std::string& path() const { return path_; }

 private:
  struct Impl;
  struct Deleted {};
  using Pending = std::variant<int, std::string, Deleted>;
  explicit SqliteSettingsStore(std::unique_ptr<Impl> impl, std::string path);
  // Writes everything pending in one transaction; keeps it all on failure.
  void Flush();
  const Pending* Unsaved(const std::string& key) const;

  std::unique_ptr<Impl> impl_;
  std::string path_;
  std::map<std::string, Pending> pending_;
  bool deleteAllPending_ = false;
  std::string problem_;
};

}  // namespace pl
