#pragma once
// Shared by the engine's SQLite databases (settings, game services): what a
// failed call means for the player, and moving a damaged file aside.
#include <sqlite3.h>

#include <string>

namespace pl {

class SqliteFile {
 public:
  // True when the result code says the file is damaged or is no database.
  static bool IsBroken(int code);
  // False when the integrity check finds damage.
  static bool Intact(sqlite3* db);
  // Renames PATH (and its -wal and -shm files) to PATH.broken-YYYYMMDD-HHMMSS;
  // the new name, or "" when it cannot be moved. Nothing is deleted.
  static std::string MoveAside(const std::string& path);
  // Why a write with this result code failed, in words for the player.
  static std::string WriteProblem(sqlite3* db, int code);
};

}  // namespace pl
