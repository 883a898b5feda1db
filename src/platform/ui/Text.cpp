/*
 * Turns a label's string into glyph quads in a draw list, redoing only the stages whose inputs
 * changed. Relayout compares the current settings with the copies in TextCache, shapes the text
 * when its content or font changed, and lays it out when the size, rectangle or alignment did.
 * Draw builds quads from the laid glyphs and adds them with the current transform and colours. The
 * setters only store values, so the measuring getters go through layout(), which brings the result
 * up to date first.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/SceneData.h"
#include "platform/core/Transform.h"
#include "platform/ui/Font.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIDrawList.h"

namespace pl {

// The index of the name becomes the enum value, so kNames must keep the order of TextAnchor:
// middleRight is found at 5. An unknown name leaves out untouched.
bool TextAnchorFromName(const std::string& name, TextAnchor& out) {
  static const char* kNames[] = {"upperLeft", "upperCenter", "upperRight", "middleLeft", "middleCenter",
                                 "middleRight", "lowerLeft", "lowerCenter", "lowerRight"};
  for (int i = 0; i < 9; ++i)
    if (name == kNames[i]) {
      out = static_cast<TextAnchor>(i);
      return true;
    }
  return false;
}

// What the cached stages were built from.
struct TextCache {
  // Stage 1.
  std::string text;
  uint64_t fontId = 0;
  bool upper = false, rich = false, analysed = false;
  // Stage 2.
  int size = -1, minSize = 0, maxSize = 0;
  bool bestFit = false, wrap = false;
  float width = -1, height = -1, lineSpacing = 0;
  TextAnchor align = TextAnchor::UpperLeft;
  // Counts layouts. The first makes it 1, which differs from the initial quadsVersion of 0, so the
  // first Draw builds its quads.
  uint64_t layoutVersion = 0;
  // Glyph quads in local units for one pixel size.
  struct Quad {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
    Color color;
    bool colored;
  };
  std::vector<Quad> quads;
  uint64_t quadsVersion = 0;
  int quadsPx = 0;
  float quadsScale = 0;
};

Text::Text() : layout_(std::make_unique<TextLayout>()), cache_(std::make_unique<TextCache>()) {}
Text::~Text() = default;

void Text::setText(const std::string& utf8) { text_ = utf8; }
void Text::setFont(std::shared_ptr<Font> f) { font_ = std::move(f); }
void Text::setFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }

void Text::Relayout() {
  if (!font_) {
    font_ = Font::Load("international");
    if (!font_) return;
  }
  TextCache& c = *cache_;
  if (!c.analysed || c.text != text_ || c.fontId != font_->id() || c.upper != upperCase || c.rich != richText) {
    layout_->Analyse(text_, *font_, upperCase, richText);
    ++shapeCount_;
    c.analysed = true;
    c.text = text_;
    c.fontId = font_->id();
    c.upper = upperCase;
    c.rich = richText;
    c.size = -1;  // lay out again
  }
  RectTransform* rt = rectTransform();
  Rect r = rt ? rt->rect() : Rect{0, 0, 0, 0};
  // c.size holds the requested fontSize_, not the size best fit chose, so it is compared with
  // fontSize_ only while best fit is off.
  if (c.size < 0 || c.width != r.width || c.height != r.height || c.bestFit != resizeTextForBestFit ||
      (!resizeTextForBestFit && c.size != fontSize_) ||
      (resizeTextForBestFit && (c.minSize != resizeTextMinSize || c.maxSize != resizeTextMaxSize)) ||
      c.lineSpacing != lineSpacing || c.align != alignment || c.wrap != wrap) {
    int size = fontSize_;
    if (resizeTextForBestFit) size = layout_->BestFit(resizeTextMinSize, resizeTextMaxSize, r.width, r.height, lineSpacing, wrap);
    // Without wrapping, Layout gets width 0 and aligns each line about x = 0; the loop below then
    // moves it into the rectangle. A centred 60-unit line in a 200-unit rectangle goes from -30 to
    // 70.
    layout_->Layout(size, wrap ? r.width : 0, r.height, alignment, lineSpacing, wrap);
    if (!wrap) {
      // Unwrapped text is still aligned inside the rectangle's width.
      float fx = (static_cast<int>(alignment) % 3) * 0.5f;
      for (LaidGlyph& g : layout_->glyphs) g.x += r.width * fx;
    }
    c.size = fontSize_;
    c.minSize = resizeTextMinSize;
    c.maxSize = resizeTextMaxSize;
    c.bestFit = resizeTextForBestFit;
    c.width = r.width;
    c.height = r.height;
    c.lineSpacing = lineSpacing;
    c.align = alignment;
    c.wrap = wrap;
    ++c.layoutVersion;
  }
}

const TextLayout& Text::layout() {
  Relayout();
  return *layout_;
}
int Text::resolvedFontSize() { return layout().fontSize; }
int Text::lineCount() { return layout().lines; }
Vector2 Text::preferredSize() { return layout().size; }
int Text::missingGlyphs() { return layout().missing; }

void Text::Draw(UIDrawList& list, float scale) {
  Relayout();
  if (!font_) return;
  TextCache& c = *cache_;
  RectTransform* rt = rectTransform();
  Rect r = rt ? rt->rect() : Rect{0, 0, 0, 0};
  // Rasterise at the pixel size the screen shows, so glyphs stay sharp at
  // any canvas scale.
  int px = std::max(1, static_cast<int>(std::lround(layout_->fontSize * scale)));
  // Two scales can round to the same px, so the scale is compared as well: the cached quads were
  // divided by it.
  if (c.quadsVersion != c.layoutVersion || c.quadsPx != px || c.quadsScale != scale) {
    c.quads.clear();
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    float inv = 1.0f / scale;
    for (const LaidGlyph& g : layout_->glyphs) {
      const AtlasGlyph& a = atlas.Get(*g.face, g.glyph, px);
      if (!a.valid) continue;
      // Laid positions count from the rectangle's upper-left corner with y up. Atlas sizes are
      // pixels, and inv brings them to canvas units: at scale 2 a 30-pixel glyph is 15 units high.
      float x0 = r.xMin() + g.x + a.left * inv;
      float y1 = r.yMax() + g.y + a.top * inv;
      c.quads.push_back({x0, y1 - a.height * inv, x0 + a.width * inv, y1, static_cast<float>(a.x), static_cast<float>(a.y),
                         static_cast<float>(a.x + a.width), static_cast<float>(a.y + a.height), g.color, g.colored});
    }
    c.quadsVersion = c.layoutVersion;
    c.quadsPx = px;
    c.quadsScale = scale;
  }
  const Matrix4x4& m = transform().localToWorldMatrix();
  Color base = drawColor();
  for (const TextCache::Quad& q : c.quads) {
    // A tagged span keeps its own colour but is still multiplied by the tint and fades with the
    // label's alpha. Doing this per draw means a tint change needs no new quads.
    Color col = q.colored ? Color{q.color.r * tint().r, q.color.g * tint().g, q.color.b * tint().b, q.color.a * base.a} : base;
    UIQuad& out = list.AddRect(m, q.x0, q.y0, q.x1, q.y1, col);
    out.source = UIQuad::Source::GlyphAtlas;
    out.u0 = q.u0;
    out.v0 = q.v0;
    out.u1 = q.u1;
    out.v1 = q.v1;
  }
}

void Text::Configure(ComponentData& d) {
  ConfigureGraphic(d);
  d.Read("text", text_);
  std::string fontName;
  d.Read("font", fontName);
  // With no name given font_ stays as it is, and Relayout loads the default if it is still null.
  if (!fontName.empty()) {
    font_ = Font::Load(fontName);
    if (!font_) d.Fail("font", "no font asset '" + fontName + "' (resources/fonts/" + fontName + ".json)");
  }
  // Read through a local so that setFontSize can raise values below 1 to 1.
  int size = fontSize_;
  d.Read("fontSize", size);
  setFontSize(size);
  std::string a;
  d.Read("alignment", a);
  if (!a.empty() && !TextAnchorFromName(a, alignment)) d.Fail("alignment", "unknown alignment '" + a + "'");
  d.Read("upperCase", upperCase);
  d.Read("richText", richText);
  d.Read("wrap", wrap);
  d.Read("bestFit", resizeTextForBestFit);
  d.Read("minSize", resizeTextMinSize);
  d.Read("maxSize", resizeTextMaxSize);
  d.Read("lineSpacing", lineSpacing);
}

}  // namespace pl
