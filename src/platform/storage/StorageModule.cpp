/*
 * Replaces the runtime's settings store with a SQLite one when there is a data folder.
 */
#include "platform/storage/StorageModule.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/storage/SqliteSettingsStore.h"

namespace pl {

void StorageModule::Register(ComponentRegistry&) {}

bool StorageModule::Install(Runtime& runtime, const EngineOptions& options) {
  if (options.dataFolder.empty()) return true;  // the runtime's in-memory store stays
  std::string error;
  auto store = SqliteSettingsStore::Open(options.dataFolder + "/settings.db", &error);
  // Unlike the game service, there is no fallback to memory: the install fails.
  if (!store) {
    Log::Write(error);
    return false;
  }
  runtime.SetSettings(std::move(store));
  return true;
}

}  // namespace pl
