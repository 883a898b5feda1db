#pragma once
// A texture shown over the rectangle as it is: a named texture, or frames
// pushed from code (the video player writes each decoded frame here).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"

namespace pl {

class RawImage : public Graphic {
 public:
  const std::string& texture() const { return texture_; }
  void setTexture(const std::string& textureName) { texture_ = textureName; }
  // Part of the texture shown, in 0..1 texture coordinates.
  Rect uvRect{0, 0, 1, 1};

  // Replaces the shown picture by an RGBA8 frame (`stride` bytes per row,
  // rows top first). Copied; drawn from the next frame on.
  void SetFrame(const uint8_t* rgba, int width, int height, int stride);
  void ClearFrame();
  bool hasFrame() const { return frameWidth_ > 0; }
  int frameWidth() const { return frameWidth_; }
  int frameHeight() const { return frameHeight_; }
  const std::vector<uint8_t>& framePixels() const { return frame_; }
  // Counts SetFrame calls, so a drawing backend uploads each frame once.
  uint64_t frameVersion() const { return frameVersion_; }

  void Draw(UIDrawList& list, float scale) override;
  void Configure(ComponentData& d) override;

 private:
  std::string texture_;
  std::vector<uint8_t> frame_;
  int frameWidth_ = 0, frameHeight_ = 0;
  uint64_t frameVersion_ = 0;
};

}  // namespace pl
