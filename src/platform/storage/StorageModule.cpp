/*
 * Brings up storage for a run and leaves the runtime with a settings store, whatever state the
 * file is in. The order matters: the notice list goes in first so that later steps can add to it,
 * then the folder lock is taken, and only under that lock is the database opened or moved aside. A
 * damaged file gets one second attempt on a fresh path; any other failure, or a failed second
 * attempt, falls through to a memory-only store. Losing the lock is the only outcome reported as
 * false.
 */
#include "platform/storage/StorageModule.h"

#include "platform/core/Log.h"
#include "platform/core/PlayerNotices.h"
#include "platform/core/Runtime.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/storage/SqliteFile.h"
#include "platform/storage/SqliteSettingsStore.h"

namespace pl {

namespace {

// Settings kept for this run only, when the file cannot be used at all: the
// game plays on and tells the player why nothing is saved.
class UnsavedSettingsStore final : public SettingsStore {
 public:
  explicit UnsavedSettingsStore(std::string why) : why_(std::move(why)) {}
  int GetInt(const std::string& k, int d) override { return m_.GetInt(k, d); }
  std::string GetString(const std::string& k, const std::string& d) override { return m_.GetString(k, d); }
  void SetInt(const std::string& k, int v) override { m_.SetInt(k, v); }
  void SetString(const std::string& k, const std::string& v) override { m_.SetString(k, v); }
  bool HasKey(const std::string& k) override { return m_.HasKey(k); }
  void DeleteKey(const std::string& k) override { m_.DeleteKey(k); }
  void DeleteAll() override { m_.DeleteAll(); }
  void ForEach(const Visitor& visit) override { m_.ForEach(visit); }
  // The reason is set from the start, before any write, and no later write clears it.
  std::string saveProblem() const override { return why_; }

 private:
  MemorySettingsStore m_;
  std::string why_;
};

}  // namespace

void StorageModule::Register(ComponentRegistry&) {}

std::string StorageModule::MovedAsideNotice(const std::string& fileName, const std::string& movedTo) {
  // Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole string is
  // kept. "/data/settings.bad" becomes "settings.bad".
  std::string kept = movedTo.substr(movedTo.find_last_of('/') + 1);
  return "The " + fileName + " file was damaged. It is kept as " + kept + " and the game started fresh.";
}

bool StorageModule::Install(Runtime& runtime, const EngineOptions& options, std::string* lockError) {
  auto& notices = runtime.Install(std::make_unique<PlayerNotices>());
  if (options.dataFolder.empty()) return true;  // the runtime's in-memory store stays
  auto lock = DataFolderLock::Acquire(options.dataFolder, lockError);
  if (!lock) return false;
  runtime.Install(std::move(lock));
  const std::string path = options.dataFolder + "/settings.db";
  std::string error;
  SqliteSettingsStore::Failure failure;
  auto store = SqliteSettingsStore::Open(path, &error, &failure);
  if (!store && failure == SqliteSettingsStore::Failure::Broken) {
    // Never deleted: the damaged file stays beside the new one.
    Log::Write(error);
    std::string moved = SqliteFile::MoveAside(path);
    // An empty name means the file was not moved. The store then stays null and the fallback below
    // takes over, so no new database is opened over the damaged one.
    if (!moved.empty()) {
      Log::Write("settings store: the damaged file is kept as " + moved + "; starting fresh");
      notices.Add(MovedAsideNotice("settings", moved));
      store = SqliteSettingsStore::Open(path, &error, &failure);
    }
  }
  if (!store) {
    // The detailed error goes to the log only; saveProblem() gives the plainer sentence.
    Log::Write(error + "; settings are kept for this run only");
    runtime.SetSettings(std::make_unique<UnsavedSettingsStore>("the settings file cannot be opened"));
    return true;
  }
  runtime.SetSettings(std::move(store));
  return true;
}

}  // namespace pl
