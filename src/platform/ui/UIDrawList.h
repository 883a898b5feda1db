#pragma once
// What the canvas draws this frame: textured, tinted quads in screen pixels
// (origin bottom-left, y up), back to front. Built headless by the canvases;
// a drawing backend turns it into renderer calls. Reused between frames (no
// per-frame allocation once warm).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace pl {

class RawImage;

struct UIQuad {
  enum class Source : uint8_t { Plain, Texture, GlyphAtlas, Frame };
  Source source = Source::Plain;
  const std::string* texture = nullptr;  // Source::Texture: resource name (owned by the graphic)
  const RawImage* frame = nullptr;       // Source::Frame
  // Corners: lower-left, upper-left, upper-right, lower-right.
  Vector2 corner[4];
  // Texture coordinates of the upper-left (u0, v0) and lower-right (u1, v1)
  // corners; v runs down the image (rows top first). For the glyph atlas they
  // are in atlas pixels (the atlas grows; divide by its current size).
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  Color color;
};

class UIDrawList {
 public:
  void Clear() { count_ = 0; }
  UIQuad& Add() {
    if (count_ == quads_.size()) quads_.emplace_back();
    UIQuad& q = quads_[count_++];
    q = UIQuad{};
    return q;
  }
  size_t size() const { return count_; }
  const UIQuad& operator[](size_t i) const { return quads_[i]; }
  const UIQuad* begin() const { return quads_.data(); }
  const UIQuad* end() const { return quads_.data() + count_; }

  // An axis-aligned rectangle in a graphic's local space, placed by `m`
  // (its local-to-screen matrix).
  UIQuad& AddRect(const Matrix4x4& m, float x0, float y0, float x1, float y1, Color c);

 private:
  std::vector<UIQuad> quads_;
  size_t count_ = 0;
};

}  // namespace pl
