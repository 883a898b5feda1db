/*
 * Advances the living players at the end of a frame, giving them all the same clock reading.
 */
#include "platform/video/VideoService.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/video/VideoPlayer.h"

namespace pl {

void VideoService::Add(VideoPlayer* player) { players_.emplace_back(player); }

void VideoService::EndFrame() {
  double now = Runtime::Current().clock().realtimeSinceStartup();
  // Index loop: an end-of-clip handler may create players.
  for (size_t i = 0; i < players_.size(); ++i)
    if (VideoPlayer* p = players_[i].get()) p->Advance(now);
  // Dead entries go only after the loop, so that indexes don't shift while handlers run.
  players_.erase(std::remove_if(players_.begin(), players_.end(), [](const Ref<VideoPlayer>& r) { return !r; }),
                 players_.end());
}

}  // namespace pl
