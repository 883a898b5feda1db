#include "platform/storage/SqliteSettingsStore.h"

#include "platform/storage/SqliteStatement.h"

#include "platform/core/Log.h"

namespace pl {

using Statement = SqliteStatement;

struct SqliteSettingsStore::Impl {
  sqlite3* db = nullptr;
  Statement get, setInt, setString, has, del, delAll, all;
  ~Impl() {
    get = {};
    setInt = {};
    setString = {};
    has = {};
    del = {};
    delAll = {};
    all = {};
    if (db) sqlite3_close(db);
  }
  void Exec(Statement& s, const char* what) {
    if (!s.Run()) Log::Write(std::string("settings store: ") + what + " failed: " + sqlite3_errmsg(db));
  }
};

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(const std::string& path, std::string* error) {
  auto impl = std::make_unique<Impl>();
  auto fail = [&](const std::string& what) -> std::unique_ptr<SqliteSettingsStore> {
    std::string msg = path + ": " + what + (impl->db ? std::string(": ") + sqlite3_errmsg(impl->db) : "");
    if (error) *error = msg;
    return nullptr;
  };
  if (sqlite3_open_v2(path.c_str(), &impl->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK)
    return fail("cannot open the settings database");
  sqlite3_busy_timeout(impl->db, 2000);
  const char* setup =
      "PRAGMA journal_mode=WAL;"
      "PRAGMA synchronous=FULL;"
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, string_value TEXT,"
      " CHECK ((int_value IS NULL) <> (string_value IS NULL)));";
  char* msg = nullptr;
  if (sqlite3_exec(impl->db, setup, nullptr, nullptr, &msg) != SQLITE_OK) {
    std::string m = msg ? msg : "";
    sqlite3_free(msg);
    return fail("not a settings database (" + m + ")");
  }
  impl->get = Statement(impl->db, "SELECT int_value, string_value FROM prefs WHERE key = ?1");
  impl->setInt = Statement(impl->db,
                           "INSERT INTO prefs(key, int_value, string_value) VALUES(?1, ?2, NULL)"
                           " ON CONFLICT(key) DO UPDATE SET int_value = excluded.int_value, string_value = NULL");
  impl->setString = Statement(impl->db,
                              "INSERT INTO prefs(key, int_value, string_value) VALUES(?1, NULL, ?2)"
                              " ON CONFLICT(key) DO UPDATE SET int_value = NULL, string_value = excluded.string_value");
  impl->has = Statement(impl->db, "SELECT 1 FROM prefs WHERE key = ?1");
  impl->del = Statement(impl->db, "DELETE FROM prefs WHERE key = ?1");
  impl->delAll = Statement(impl->db, "DELETE FROM prefs");
  impl->all = Statement(impl->db, "SELECT key, int_value, string_value FROM prefs ORDER BY key");
  if (!impl->get || !impl->setInt || !impl->setString || !impl->has || !impl->del || !impl->delAll || !impl->all)
    return fail("cannot prepare the settings statements");
  return std::unique_ptr<SqliteSettingsStore>(new SqliteSettingsStore(std::move(impl), path));
}

SqliteSettingsStore::SqliteSettingsStore(std::unique_ptr<Impl> impl, std::string path)
    : impl_(std::move(impl)), path_(std::move(path)) {}

SqliteSettingsStore::~SqliteSettingsStore() = default;

int SqliteSettingsStore::GetInt(const std::string& key, int def) {
  Statement& s = impl_->get;
  Statement::Scope scope{s};
  if (!s.Bind(1, key).Row() || s.IsNull(0)) return def;
  return static_cast<int>(s.Int(0));
}

std::string SqliteSettingsStore::GetString(const std::string& key, const std::string& def) {
  Statement& s = impl_->get;
  Statement::Scope scope{s};
  if (!s.Bind(1, key).Row() || s.IsNull(1)) return def;
  return s.Text(1);
}

void SqliteSettingsStore::SetInt(const std::string& key, int value) {
  impl_->Exec(impl_->setInt.Bind(1, key).Bind(2, static_cast<long long>(value)), "write");
}

void SqliteSettingsStore::SetString(const std::string& key, const std::string& value) {
  impl_->Exec(impl_->setString.Bind(1, key).Bind(2, value), "write");
}

bool SqliteSettingsStore::HasKey(const std::string& key) {
  Statement& s = impl_->has;
  Statement::Scope scope{s};
  return s.Bind(1, key).Row();
}

void SqliteSettingsStore::DeleteKey(const std::string& key) { impl_->Exec(impl_->del.Bind(1, key), "delete"); }

void SqliteSettingsStore::DeleteAll() { impl_->Exec(impl_->delAll, "delete all"); }

void SqliteSettingsStore::ForEach(const Visitor& visit) {
  Statement& s = impl_->all;
  Statement::Scope scope{s};
  while (s.Row()) {
    const std::string key = s.Text(0);
    if (!s.IsNull(1)) {
      const int v = static_cast<int>(s.Int(1));
      visit(key, &v, nullptr);
    } else if (!s.IsNull(2)) {
      const std::string v = s.Text(2);
      visit(key, nullptr, &v);
    }
  }
}

}  // namespace pl
