/*
 * Opens the same font file in two libraries, HarfBuzz for character lookup and metrics and
 * FreeType for rasterising. Open succeeds only when both accept the file. Both use the same path
 * and face index, so a glyph number from HarfBuzz means the same glyph in Render.
 */
#include "platform/ui/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <cstring>

namespace pl {

namespace {

// One FreeType library for the process; fonts are process-wide assets and
// everything runs on the main thread.
FT_Library Library() {
  // Initialised on first use. A failure is kept as null, so later calls to Open return null too.
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) return static_cast<FT_Library>(nullptr);
    return l;
  }();
  return lib;
}

}  // namespace

// Owns the FreeType face and remembers the size last set on it.
struct FontFace::Ft {
  FT_Face face = nullptr;
  int pixelSize = 0;
  ~Ft() {
    if (face) FT_Done_Face(face);
  }
};

std::shared_ptr<FontFace> FontFace::Open(const std::string& path, int index, const std::string& family) {
  FT_Library lib = Library();
  if (!lib) return nullptr;
  auto ft = std::make_unique<Ft>();
  if (FT_New_Face(lib, path.c_str(), index, &ft->face) != 0) return nullptr;
  hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
  hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(index));
  // The HarfBuzz face holds its own reference to the blob, so ours can be dropped.
  hb_blob_destroy(blob);
  // HarfBuzz answers an unreadable file with an empty face, not null, so the glyph count is what
  // reveals the failure.
  if (!face || hb_face_get_glyph_count(face) == 0) {
    hb_face_destroy(face);
    return nullptr;
  }
  // The constructor is private, which rules out make_shared.
  std::shared_ptr<FontFace> f(new FontFace());
  f->ft_ = std::move(ft);
  f->hb_ = hb_font_create(face);
  hb_face_destroy(face);
  f->upem_ = static_cast<int>(hb_face_get_upem(hb_font_get_face(f->hb_)));
  // Makes one HarfBuzz unit equal one font unit. With 1000 units per em, an ascender of 800
  // becomes 0.8 below.
  hb_font_set_scale(f->hb_, f->upem_, f->upem_);
  hb_ot_font_set_funcs(f->hb_);
  hb_font_extents_t ext{};
  // A font without horizontal extents keeps the default metrics from the class.
  if (hb_font_get_h_extents(f->hb_, &ext)) {
    f->ascender_ = static_cast<float>(ext.ascender) / f->upem_;
    f->descender_ = static_cast<float>(ext.descender) / f->upem_;
    f->lineGap_ = static_cast<float>(ext.line_gap) / f->upem_;
  }
  f->family_ = family;
  f->path_ = path;
  f->index_ = index;
  return f;
}

FontFace::~FontFace() {
  if (hb_) hb_font_destroy(hb_);
}

bool FontFace::HasGlyph(char32_t codepoint) const {
  hb_codepoint_t g = 0;
  // Glyph 0 is the missing-glyph box, so a mapping to it counts as not having the character.
  return hb_font_get_nominal_glyph(hb_, codepoint, &g) && g != 0;
}

bool FontFace::Render(uint32_t glyph, int pixelSize, GlyphBitmap& out) const {
  FT_Face face = ft_->face;
  // Although the method is const, it changes the size held by the shared FreeType face. The
  // remembered size is updated only after success, so a failed change is tried again.
  if (ft_->pixelSize != pixelSize) {
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    ft_->pixelSize = pixelSize;
  }
  if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return false;
  // This bitmap belongs to the face and is overwritten by the next load, hence the copy into
  // `out`.
  const FT_Bitmap& bm = face->glyph->bitmap;
  out.width = static_cast<int>(bm.width);
  out.height = static_cast<int>(bm.rows);
  out.left = face->glyph->bitmap_left;
  out.top = face->glyph->bitmap_top;
  out.coverage.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height), 0);
  // Rows are copied singly because the pitch can exceed the width: width 13 with pitch 16 leaves 3
  // bytes to skip. A blank glyph copies nothing and still succeeds.
  for (int y = 0; y < out.height; ++y)
    std::memcpy(out.coverage.data() + static_cast<size_t>(y) * out.width, bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch,
                static_cast<size_t>(out.width));
  return true;
}

}  // namespace pl
