#pragma once
// The glyph atlas: one 8-bit coverage image holding every glyph rasterised so
// far, by face, glyph and pixel size. Glyphs are packed on shelves and never
// move; when the image is full it grows taller (existing glyphs keep their
// pixel places, so texture coordinates are kept in atlas pixels and divided
// by the current size when drawing). CPU side only; a drawing backend uploads
// it again whenever `version` changes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace pl {

class FontFace;

struct AtlasGlyph {
  int x = 0, y = 0, width = 0, height = 0;  // atlas pixels, y down
  int left = 0, top = 0;                    // bitmap offset from the pen, pixels (top is up)
  bool valid = false;                       // false: nothing to draw (blank or failed)
};

class GlyphAtlas {
 public:
  static GlyphAtlas& Shared();

  // Rasterises on first use.
  const AtlasGlyph& Get(const FontFace& face, uint32_t glyph, int pixelSize);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  uint64_t version() const { return version_; }
  size_t glyphCount() const { return glyphs_.size(); }

  static constexpr int kWidth = 1024;
  static constexpr int kMaxHeight = 8192;

 private:
  GlyphAtlas();
  bool Place(int w, int h, int& x, int& y);

  struct Key {
    const FontFace* face;
    uint32_t glyph;
    int size;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.face) ^ (std::hash<uint64_t>()((uint64_t(k.glyph) << 16) ^ uint64_t(k.size)) * 31);
    }
  };
  std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
  std::vector<uint8_t> pixels_;
  int width_ = kWidth, height_ = 512;
  int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
  uint64_t version_ = 1;
};

}  // namespace pl
