#include "platform/services/ServicesModule.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/LocalGameService.h"

namespace pl {

void ServicesModule::Register(ComponentRegistry&) {}

bool ServicesModule::Install(Runtime& runtime, const EngineOptions& options) {
  // Its own database beside the settings: a broken one costs scores, not saves.
  std::string path = options.dataFolder.empty() ? "" : options.dataFolder + "/services.db";
  std::string error;
  auto service = LocalGameService::Open(path, &error);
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
