#include "platform/storage/SqliteSettingsStore.h"

#include <sqlite3.h>

#include "platform/core/Log.h"

namespace pl {

namespace {

// Owns one prepared statement.
class Statement {
 public:
  Statement() = default;
  Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  Statement(Statement&& o) noexcept : stmt_(o.stmt_) { o.stmt_ = nullptr; }
  Statement& operator=(Statement&& o) noexcept {
    std::swap(stmt_, o.stmt_);
    return *this;
  }
  sqlite3_stmt* get() const { return stmt_; }
  explicit operator bool() const { return stmt_ != nullptr; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// Resets and clears bindings when the use of a statement ends.
struct Use {
  explicit Use(sqlite3_stmt* s) : s(s) {}
  ~Use() {
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
  }
  sqlite3_stmt* s;
};

}  // namespace

struct SqliteSettingsStore::Impl {
  sqlite3* db = nullptr;
  Statement get, setInt, setString, has, del, delAll;
  ~Impl() {
    get = {};
    setInt = {};
    setString = {};
    has = {};
    del = {};
    delAll = {};
    if (db) sqlite3_close(db);
  }
  void Exec(sqlite3_stmt* s, const char* what) {
    int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
      Log::Write(std::string("settings store: ") + what + " failed: " + sqlite3_errmsg(db));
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
  if (!impl->get || !impl->setInt || !impl->setString || !impl->has || !impl->del || !impl->delAll)
    return fail("cannot prepare the settings statements");
  return std::unique_ptr<SqliteSettingsStore>(new SqliteSettingsStore(std::move(impl), path));
}

SqliteSettingsStore::SqliteSettingsStore(std::unique_ptr<Impl> impl, std::string path)
    : impl_(std::move(impl)), path_(std::move(path)) {}

SqliteSettingsStore::~SqliteSettingsStore() = default;

static void BindKey(sqlite3_stmt* s, const std::string& key) {
  sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

int SqliteSettingsStore::GetInt(const std::string& key, int def) {
  Use u(impl_->get.get());
  BindKey(u.s, key);
  if (sqlite3_step(u.s) != SQLITE_ROW || sqlite3_column_type(u.s, 0) == SQLITE_NULL) return def;
  return static_cast<int>(sqlite3_column_int64(u.s, 0));
}

std::string SqliteSettingsStore::GetString(const std::string& key, const std::string& def) {
  Use u(impl_->get.get());
  BindKey(u.s, key);
  if (sqlite3_step(u.s) != SQLITE_ROW || sqlite3_column_type(u.s, 1) == SQLITE_NULL) return def;
  const unsigned char* t = sqlite3_column_text(u.s, 1);
  int n = sqlite3_column_bytes(u.s, 1);
  return std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(n));
}

void SqliteSettingsStore::SetInt(const std::string& key, int value) {
  Use u(impl_->setInt.get());
  BindKey(u.s, key);
  sqlite3_bind_int64(u.s, 2, value);
  impl_->Exec(u.s, "write");
}

void SqliteSettingsStore::SetString(const std::string& key, const std::string& value) {
  Use u(impl_->setString.get());
  BindKey(u.s, key);
  sqlite3_bind_text(u.s, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  impl_->Exec(u.s, "write");
}

bool SqliteSettingsStore::HasKey(const std::string& key) {
  Use u(impl_->has.get());
  BindKey(u.s, key);
  return sqlite3_step(u.s) == SQLITE_ROW;
}

void SqliteSettingsStore::DeleteKey(const std::string& key) {
  Use u(impl_->del.get());
  BindKey(u.s, key);
  impl_->Exec(u.s, "delete");
}

void SqliteSettingsStore::DeleteAll() {
  Use u(impl_->delAll.get());
  impl_->Exec(u.s, "delete all");
}

}  // namespace pl
