#pragma once
// Plugs the storage services and component types into a runtime.
#include "platform/core/ComponentRegistry.h"
#include <string>

#include "platform/core/EngineOptions.h"

namespace pl {

class Runtime;

class StorageModule {
 public:
  static void Register(ComponentRegistry& registry);
  // Opens DATA_FOLDER/settings.db. A damaged one is moved aside (see
  // SqliteFile::MoveAside) and a fresh one started, with a PlayerNotices
  // line; one that cannot be opened at all leaves settings for this run only.
  // False with `error` when another game holds the data folder (one game at
  // a time per folder: DataFolderLock).
  static bool Install(Runtime& runtime, const EngineOptions& options, std::string* error = nullptr);
  // The title notice for a damaged file kept under `movedTo`.
  static std::string MovedAsideNotice(const std::string& fileName, const std::string& movedTo);
};

}  // namespace pl
