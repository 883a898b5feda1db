/*
 * Stores integer and string settings in one SQLite table and holds in memory whatever could not be
 * written. A change goes into pending_ first; Flush then writes everything waiting in one
 * transaction and empties the map only after the commit. When that fails the change stays,
 * problem_ keeps the reason, and the next change or the destructor tries again. GetInt, GetString
 * and HasKey therefore ask pending_ first, then deleteAllPending_, and the table last; another
 * order would bring back overwritten or deleted values.
 */
#include "platform/storage/SqliteSettingsStore.h"

#include "platform/core/Log.h"
#include "platform/storage/SqliteFile.h"
#include "platform/storage/SqliteStatement.h"

namespace pl {

using Statement = SqliteStatement;

struct SqliteSettingsStore::Impl {
  sqlite3* db = nullptr;
  Statement get, setInt, setString, has, del, delAll, all, begin, commit, rollback;
  ~Impl() {
    for (Statement* s : {&get, &setInt, &setString, &has, &del, &delAll, &all, &begin, &commit, &rollback}) *s = {};
    if (db) sqlite3_close(db);
  }
  // Runs one statement to its end; the SQLite result code.
  int Step(Statement& s) {
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    }
    s.Reset();
    // SQLITE_DONE becomes SQLITE_OK, so Flush can stop at the first step that gives anything else.
    return rc == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db);
  }
};

namespace {

// The prefs table has exactly the three columns the store writes, and no
// other that a write would have to fill.
bool SchemaMatches(sqlite3* db) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid", -1, &s, nullptr) != SQLITE_OK)
    return false;
  std::string names;
  while (sqlite3_step(s) == SQLITE_ROW) names += std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) + ",";
  sqlite3_finalize(s);
  return names == "key,int_value,string_value,";
}

}  // namespace

// Checks the file before writing to it, then sets it up, compares the table's shape and prepares
// the statements. The first failure returns null, and impl closes the connection on the way out.
std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(const std::string& path, std::string* error,
                                                               Failure* failure, bool readOnly) {
  auto impl = std::make_unique<Impl>();
  auto fail = [&](const std::string& what, Failure kind) -> std::unique_ptr<SqliteSettingsStore> {
    if (error) *error = path + ": " + what;
    if (failure) *failure = kind;
    return nullptr;
  };
  if (failure) *failure = Failure::None;
  int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  if (sqlite3_open_v2(path.c_str(), &impl->db, flags | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK)
    return fail(std::string("cannot open or create the settings file (") +
                    (impl->db ? sqlite3_errmsg(impl->db) : "out of memory") + ")",
                Failure::Unusable);
  // From here on calls return extended codes, hence the 0xff masks below.
  sqlite3_extended_result_codes(impl->db, 1);
  sqlite3_busy_timeout(impl->db, kBusyMilliseconds);
  // A write-protected file opens read-only: the game reads it and says that
  // progress cannot be saved, rather than refusing to start.
  const bool writable = !sqlite3_db_readonly(impl->db, "main");
  bool busy = false;  // another program held the file while it was set up
  if (!SqliteFile::Intact(impl->db)) return fail("the settings file is damaged", Failure::Broken);
  if (writable) {
    // The CHECK demands exactly one filled value column per row, so setInt and setString each null
    // the other column when a key changes type. FULL syncing in WAL mode syncs the log at each
    // commit.
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, string_value TEXT,"
        " CHECK ((int_value IS NULL) <> (string_value IS NULL)));";
    char* msg = nullptr;
    int rc = sqlite3_exec(impl->db, setup, nullptr, nullptr, &msg);
    std::string m = msg ? msg : sqlite3_errmsg(impl->db);
    sqlite3_free(msg);
    if (SqliteFile::IsBroken(rc)) return fail("not a settings file (" + m + ")", Failure::Broken);
    busy = (rc & 0xff) == SQLITE_BUSY;
    // A busy or read-only answer is not fatal yet: if the table was made in an earlier run, the
    // shape check passes and the store opens.
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY && (rc & 0xff) != SQLITE_READONLY)
      return fail("cannot set up the settings file (" + m + ")", Failure::Unusable);
  }
  if (!SchemaMatches(impl->db)) {
    // Asking for the key column tells a missing table from one of another shape.
    bool hasTable = sqlite3_table_column_metadata(impl->db, "main", "prefs", "key", nullptr, nullptr, nullptr, nullptr,
                                                  nullptr) == SQLITE_OK;
    // A write-protected file that never held settings is no damage to keep,
    // nor is one another program held before its table was made.
    if (!writable && !hasTable) return fail("a read-only file without settings", Failure::Unusable);
    if (busy && !hasTable) return fail("another program is using the settings file", Failure::Unusable);
    return fail("the prefs table has another shape than the game's", Failure::Broken);
  }
  struct Want {
    Statement* s;
    const char* sql;
  } wants[] = {
      {&impl->get, "SELECT int_value, string_value FROM prefs WHERE key = ?1"},
      {&impl->setInt,
       "INSERT INTO prefs(key, int_value, string_value) VALUES(?1, ?2, NULL)"
       " ON CONFLICT(key) DO UPDATE SET int_value = excluded.int_value, string_value = NULL"},
      {&impl->setString,
       "INSERT INTO prefs(key, int_value, string_value) VALUES(?1, NULL, ?2)"
       " ON CONFLICT(key) DO UPDATE SET int_value = NULL, string_value = excluded.string_value"},
      {&impl->has, "SELECT 1 FROM prefs WHERE key = ?1"},
      {&impl->del, "DELETE FROM prefs WHERE key = ?1"},
      {&impl->delAll, "DELETE FROM prefs"},
      {&impl->all, "SELECT key, int_value, string_value FROM prefs ORDER BY key"},
      {&impl->begin, "BEGIN IMMEDIATE"},
      {&impl->commit, "COMMIT"},
      {&impl->rollback, "ROLLBACK"},
  };
  for (auto& w : wants) {
    *w.s = Statement(impl->db, w.sql);
    // The reason is read at once: a later call would overwrite it.
    if (!*w.s) return fail(std::string("cannot prepare a settings statement (") + sqlite3_errmsg(impl->db) + ")",
                           Failure::Unusable);
  }
  auto store = std::unique_ptr<SqliteSettingsStore>(new SqliteSettingsStore(std::move(impl), path));
  if (!writable) store->problem_ = SqliteFile::WriteProblem(store->impl_->db, SQLITE_READONLY);
  return store;
}

SqliteSettingsStore::SqliteSettingsStore(std::unique_ptr<Impl> impl, std::string path)
    : impl_(std::move(impl)), path_(std::move(path)) {}

SqliteSettingsStore::~SqliteSettingsStore() {
  // A last try for changes that failed before; impl_ is still open here, as members are destroyed
  // after this body.
  if (!pending_.empty() || deleteAllPending_) Flush();
}

// Null means the key has no waiting change; a waiting deletion is a non-null pointer to Deleted.
// The pointer is good only until pending_ drops the entry.
const SqliteSettingsStore::Pending* SqliteSettingsStore::Unsaved(const std::string& key) const {
  auto it = pending_.find(key);
  return it == pending_.end() ? nullptr : &it->second;
}

void SqliteSettingsStore::Flush() {
  Impl& d = *impl_;
  int rc = d.Step(d.begin);
  // The deletion runs first because DeleteAll empties pending_, so what waits there now was set
  // after it.
  if (rc == SQLITE_OK && deleteAllPending_) rc = d.Step(d.delAll);
  for (auto it = pending_.begin(); rc == SQLITE_OK && it != pending_.end(); ++it) {
    const std::string& key = it->first;
    if (auto* i = std::get_if<int>(&it->second))
      rc = d.Step(d.setInt.Bind(1, key).Bind(2, static_cast<long long>(*i)));
    else if (auto* s = std::get_if<std::string>(&it->second))
      rc = d.Step(d.setString.Bind(1, key).Bind(2, *s));
    else
      rc = d.Step(d.del.Bind(1, key));
  }
  if (rc == SQLITE_OK) rc = d.Step(d.commit);
  if (rc == SQLITE_OK) {
    if (!problem_.empty()) Log::Write("settings store: " + path_ + ": writes stored again");
    pending_.clear();
    deleteAllPending_ = false;
    problem_.clear();
    return;
  }
  // Worded before the rollback, whose own result would replace the SQLite message.
  std::string why = SqliteFile::WriteProblem(d.db, rc);
  // Autocommit is off only inside a transaction: there is none when BEGIN failed, and SQLite may
  // end it by itself after errors such as a full disk.
  if (!sqlite3_get_autocommit(d.db)) d.Step(d.rollback);
  // Logged only when the reason changes, so a full disk does not add a line for each setting.
  if (why != problem_) Log::Write("settings store: " + path_ + ": cannot save: " + why + " (kept in memory)");
  problem_ = why;
}

// A value of the other type counts as absent, waiting or stored: after SetString("k", "5"),
// GetInt("k", 7) gives 7.
int SqliteSettingsStore::GetInt(const std::string& key, int def) {
  if (const Pending* p = Unsaved(key)) return std::holds_alternative<int>(*p) ? std::get<int>(*p) : def;
  if (deleteAllPending_) return def;
  Statement& s = impl_->get;
  Statement::Scope scope{s};
  if (!s.Bind(1, key).Row() || s.IsNull(0)) return def;
  return static_cast<int>(s.Int(0));
}

std::string SqliteSettingsStore::GetString(const std::string& key, const std::string& def) {
  if (const Pending* p = Unsaved(key))
    return std::holds_alternative<std::string>(*p) ? std::get<std::string>(*p) : def;
  if (deleteAllPending_) return def;
  Statement& s = impl_->get;
  Statement::Scope scope{s};
  if (!s.Bind(1, key).Row() || s.IsNull(1)) return def;
  return s.Text(1);
}

void SqliteSettingsStore::SetInt(const std::string& key, int value) {
  pending_[key] = value;
  Flush();
}

void SqliteSettingsStore::SetString(const std::string& key, const std::string& value) {
  pending_[key] = value;
  Flush();
}

bool SqliteSettingsStore::HasKey(const std::string& key) {
  if (const Pending* p = Unsaved(key)) return !std::holds_alternative<Deleted>(*p);
  if (deleteAllPending_) return false;
  Statement& s = impl_->has;
  Statement::Scope scope{s};
  return s.Bind(1, key).Row();
}

void SqliteSettingsStore::DeleteKey(const std::string& key) {
  // A marker, not an erase: without it a failed delete would let the stored row show again.
  pending_[key] = Deleted{};
  Flush();
}

void SqliteSettingsStore::DeleteAll() {
  // Older waiting changes are overtaken by the deletion, and would be written after it if they
  // stayed.
  pending_.clear();
  deleteAllPending_ = true;
  Flush();
}

// Visits the rows by key, with one of the two pointers set and the other null; the set one points
// to a local and ends with the call. The visitor must not call ForEach, which would step the same
// statement.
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
