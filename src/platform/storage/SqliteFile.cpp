/*
 * Judges SQLite result codes and files for the code that opens them, and renames a damaged
 * database out of the way so that a fresh one can take its path.
 */
#include "platform/storage/SqliteFile.h"

#include <ctime>
#include <filesystem>
#include <system_error>

namespace pl {

bool SqliteFile::IsBroken(int code) {
  // The low byte holds the primary code: 267, an extended form of SQLITE_CORRUPT, gives 11.
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool SqliteFile::Intact(sqlite3* db) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &s, nullptr) != SQLITE_OK) {
    sqlite3_finalize(s);
    return !IsBroken(sqlite3_errcode(db));
  }
  bool ok = sqlite3_step(s) == SQLITE_ROW && std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) == "ok";
  int rc = sqlite3_finalize(s);
  // A row other than "ok" leaves rc at SQLITE_OK and means damage; a check stopped by a lock, say,
  // leaves another code and counts as intact.
  return ok || !(IsBroken(rc) || rc == SQLITE_OK);
}

std::string SqliteFile::MoveAside(const std::string& path) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string target = path + ".broken-" + stamp;
  for (int n = 2; std::filesystem::exists(target); ++n) target = path + ".broken-" + stamp + "-" + std::to_string(n);
  std::error_code ec;
  std::filesystem::rename(path, target, ec);
  if (ec) return "";
  // Left behind, an old -wal would sit beside the new database made at this path.
  for (const char* side : {"-wal", "-shm"})
    if (std::filesystem::exists(path + side)) std::filesystem::rename(path + side, target + side, ec);
  return target;
}

std::string SqliteFile::WriteProblem(sqlite3* db, int code) {
  switch (code & 0xff) {
    case SQLITE_READONLY: return "the settings file is read-only";
    case SQLITE_FULL: return "the disk is full";
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "another program is using the settings file";
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN: return "the disk cannot be written";
    case SQLITE_PERM:
    case SQLITE_AUTH: return "writing the settings file is not allowed";
    default: return std::string("the settings file refused the write (") + sqlite3_errmsg(db) + ")";
  }
}

}  // namespace pl
