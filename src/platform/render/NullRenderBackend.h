#pragma once
// The backend of a run without a window (tests, bots, benchmarks, the
// headless game): it draws nothing and has no pixels to read. The render
// system skips its frame work altogether when it has this backend.
#include "platform/render/RenderBackend.h"

namespace pl {

class NullRenderBackend : public RenderBackend {
 public:
  bool drawsFrames() const override { return false; }
  void BeginFrame(int, int, RenderStats&) override {}
  void DrawCamera(const CameraPass&, RenderStats&) override {}
  void DrawSprites(const SpriteBatch&, RenderStats&) override {}
  bool ReadPixels(std::vector<uint8_t>&, int&, int&) override { return false; }
};

}  // namespace pl
