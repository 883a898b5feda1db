#pragma once
// The video service: the backend that opens clips, and the players it moves
// on at the end of every frame (real time).
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Service.h"
#include "platform/video/VideoBackend.h"

namespace pl {

class VideoPlayer;

class VideoService final : public Service {
 public:
  explicit VideoService(std::unique_ptr<VideoBackend> backend) : backend_(std::move(backend)) {}

  VideoBackend& backend() { return *backend_; }
  // Swaps the backend (a test that decodes real clips headless); players
  // keep the clips they have open.
  void SetBackend(std::unique_ptr<VideoBackend> backend) { backend_ = std::move(backend); }
  void Add(VideoPlayer* player);
  void EndFrame() override;

 private:
  std::unique_ptr<VideoBackend> backend_;
  std::vector<Ref<VideoPlayer>> players_;
};

}  // namespace pl
