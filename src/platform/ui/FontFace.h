#pragma once
// One font file (or one face of a .ttc collection): HarfBuzz shapes with it in
// font units, FreeType rasterises its glyphs. Shared by every font asset that
// lists its family; opened once per process.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct hb_font_t;

namespace pl {

struct GlyphBitmap {
  int width = 0, height = 0;
  int left = 0, top = 0;  // pixels from the pen to the bitmap's left edge and up to its top row
  std::vector<uint8_t> coverage;  // width * height, rows top first
};

class FontFace {
 public:
  // Null when the file cannot be opened as a font.
  static std::shared_ptr<FontFace> Open(const std::string& path, int index, const std::string& family);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const std::string& family() const { return family_; }
  const std::string& path() const { return path_; }
  int index() const { return index_; }
  bool HasGlyph(char32_t codepoint) const;
  // HarfBuzz font scaled to units per em (positions come out in font units).
  hb_font_t* hbFont() const { return hb_; }
  int unitsPerEm() const { return upem_; }
  // Vertical metrics as fractions of the em: ascender (up, positive),
  // descender (down, negative), line gap.
  float ascender() const { return ascender_; }
  float descender() const { return descender_; }
  float lineGap() const { return lineGap_; }
  // Rasterises a glyph at `pixelSize` pixels per em. False on a FreeType error.
  bool Render(uint32_t glyph, int pixelSize, GlyphBitmap& out) const;

 private:
  FontFace() = default;
  struct Ft;
  std::unique_ptr<Ft> ft_;
  hb_font_t* hb_ = nullptr;
  std::string family_, path_;
  int index_ = 0;
  int upem_ = 1000;
  float ascender_ = 0.8f, descender_ = -0.2f, lineGap_ = 0;
};

}  // namespace pl
