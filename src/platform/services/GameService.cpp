/*
 * Holds results back until PollPlatform runs their callbacks, so a caller of Deliver never sees
 * its callback run inside that call.
 */
#include "platform/services/GameService.h"

#include "platform/core/Runtime.h"

namespace pl {

GameService* GameService::Current() {
  Runtime* rt = Runtime::TryCurrent();
  return rt ? rt->Get<GameService>() : nullptr;
}

// Accepts 1 to kMaxIdentifier ASCII letters, digits, dots or underscores.
bool GameService::IsValidIdentifier(const std::string& id) {
  if (id.empty() || id.size() > kMaxIdentifier) return false;
  for (char c : id) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
    if (!ok) return false;
  }
  return true;
}

bool GameService::TakeLeaderboardScreenRequest() {
  if (pendingScreenRequests_ == 0) return false;
  --pendingScreenRequests_;
  return true;
}

void GameService::Deliver(Result done, bool success) {
  if (done) queue_.emplace_back(std::move(done), success);
}

// Callbacks may call Deliver: it appends to queue_, leaving the list being walked untouched.
void GameService::PollPlatform() {
  // Results queued while these run wait for the next frame.
  running_.swap(queue_);
  for (auto& [fn, ok] : running_) fn(ok);
  running_.clear();
}

}  // namespace pl
