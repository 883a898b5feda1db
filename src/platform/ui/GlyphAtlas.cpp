/*
 * Rasterises glyphs on first request and packs them into one coverage image. Get answers from its
 * map or, on a miss, renders through FontFace, has Place find a spot and copies the rows there.
 * The width is fixed, so growing only appends rows and earlier pixel offsets stay valid.
 */
#include "platform/ui/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

#include "platform/ui/FontFace.h"

namespace pl {

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

GlyphAtlas::GlyphAtlas() {
  pixels_.assign(static_cast<size_t>(width_) * height_, 0);
  // A solid texel in the corner for plain quads drawn from the atlas.
  pixels_[0] = pixels_[1] = 255;
  pixels_[static_cast<size_t>(width_)] = pixels_[static_cast<size_t>(width_) + 1] = 255;
  // Packing starts beside the 2x2 solid block: two texels plus one of padding.
  shelfX_ = 3;
  shelfH_ = 2;
}

bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
  const int pad = 1;
  if (w + pad > width_) return false;
  if (shelfX_ + w + pad > width_) {  // next shelf
    shelfY_ += shelfH_ + pad;
    shelfX_ = 0;
    shelfH_ = 0;
  }
  // Height doubles from 512 up to kMaxHeight; past that the glyph is refused.
  while (shelfY_ + h + pad > height_) {
    if (height_ * 2 > kMaxHeight) return false;
    height_ *= 2;
    pixels_.resize(static_cast<size_t>(width_) * height_, 0);  // rows below are new; old ones stay put
  }
  x = shelfX_;
  y = shelfY_;
  shelfX_ += w + pad;
  // The tallest glyph on a shelf decides where the next shelf begins.
  shelfH_ = std::max(shelfH_, h);
  return true;
}

const AtlasGlyph& GlyphAtlas::Get(const FontFace& face, uint32_t glyph, int pixelSize) {
  Key key{&face, glyph, pixelSize};
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  AtlasGlyph g;
  GlyphBitmap bm;
  if (face.Render(glyph, pixelSize, bm) && bm.width > 0 && bm.height > 0) {
    int x = 0, y = 0;
    if (Place(bm.width, bm.height, x, y)) {
      for (int r = 0; r < bm.height; ++r)
        std::memcpy(pixels_.data() + static_cast<size_t>(y + r) * width_ + x, bm.coverage.data() + static_cast<size_t>(r) * bm.width,
                    static_cast<size_t>(bm.width));
      g = {x, y, bm.width, bm.height, bm.left, bm.top, true};
      ++version_;
    }
  }
  // Blank, failed and refused glyphs are stored too, as invalid, so they are not rendered again.
  // Later insertions do not move map elements, so the returned reference stays good.
  return glyphs_.emplace(key, g).first->second;
}

}  // namespace pl
