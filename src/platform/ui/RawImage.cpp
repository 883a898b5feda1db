/*
 * Keeps a tightly packed copy of the pushed frame and draws either it or the named texture as one
 * quad. Each change of the frame raises frameVersion_, which tells a reader of framePixels() that
 * its copy is old.
 */
#include "platform/ui/RawImage.h"

#include <cstring>

#include "platform/core/SceneData.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIDrawList.h"

namespace pl {

void RawImage::SetFrame(const uint8_t* rgba, int width, int height, int stride) {
  if (!rgba || width <= 0 || height <= 0) {
    ClearFrame();
    return;
  }
  frame_.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  // Row by row because stride may exceed the pixel bytes: a frame 3 wide with stride 16 copies 12
  // bytes per row.
  for (int y = 0; y < height; ++y)
    std::memcpy(frame_.data() + static_cast<size_t>(y) * width * 4, rgba + static_cast<size_t>(y) * stride,
                static_cast<size_t>(width) * 4);
  frameWidth_ = width;
  frameHeight_ = height;
  ++frameVersion_;
}

void RawImage::ClearFrame() {
  frame_.clear();
  frameWidth_ = frameHeight_ = 0;
  ++frameVersion_;
}

void RawImage::Draw(UIDrawList& list, float) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  if (!hasFrame() && texture_.empty()) return;  // nothing to show yet
  Rect r = rt->rect();
  UIQuad& q = list.AddRect(transform().localToWorldMatrix(), r.xMin(), r.yMin(), r.xMax(), r.yMax(), drawColor());
  // A pushed frame wins over the named texture.
  if (hasFrame()) {
    q.source = UIQuad::Source::Frame;
    q.frame = this;
  } else {
    q.source = UIQuad::Source::Texture;
    q.texture = &texture_;
  }
  q.u0 = uvRect.x;
  q.u1 = uvRect.x + uvRect.width;
  // uvRect counts up from the bottom, the quad's v down from the top: y 0 with height 0.5 gives v
  // 0.5 to 1, the lower half.
  q.v0 = 1 - (uvRect.y + uvRect.height);
  q.v1 = 1 - uvRect.y;
}

void RawImage::Configure(ComponentData& d) {
  ConfigureGraphic(d);
  d.Read("texture", texture_);
  d.Read("uvRect", uvRect);
}

}  // namespace pl
