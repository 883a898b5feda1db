#include "platform/services/ServicesModule.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/PlayerNotices.h"
#include "platform/services/LocalGameService.h"
#include "platform/storage/SqliteFile.h"
#include "platform/storage/StorageModule.h"

namespace pl {

void ServicesModule::Register(ComponentRegistry&) {}

bool ServicesModule::Install(Runtime& runtime, const EngineOptions& options) {
  // Its own database beside the settings: a broken one costs scores, not saves.
  std::string path = options.dataFolder.empty() ? "" : options.dataFolder + "/services.db";
  std::string error;
  bool broken = false;
  auto service = LocalGameService::Open(path, &error, &broken);
  if (!service && broken) {
    // Moved aside, never deleted; the player is told on the title.
    Log::Write(error);
    std::string moved = SqliteFile::MoveAside(path);
    if (!moved.empty()) {
      Log::Write("game service: the damaged file is kept as " + moved + "; starting fresh");
      if (auto* notices = runtime.Get<PlayerNotices>()) notices->Add(StorageModule::MovedAsideNotice("scores", moved));
      service = LocalGameService::Open(path, &error);
    }
  }
  if (!service) {
    // The game plays on without leaderboards; keep them in memory this run.
    Log::Write(error);
    service = LocalGameService::Open("", &error);
    if (!service) return false;
  }
  runtime.Install<GameService>(std::move(service));
  return true;
}

}  // namespace pl
