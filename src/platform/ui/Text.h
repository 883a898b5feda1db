#pragma once
// A text label on the canvas.
//
// The text is shaped (HarfBuzz) with the font's fallback chain, ordered for
// display (FriBidi: Arabic runs right to left), broken into lines at the
// label's width, aligned inside the rectangle and drawn from the glyph atlas.
// Rich text: "<color=#RRGGBB>...</color>" (also #RRGGBBAA) colours a span.
// The shaped result is cached: text, font, size, width or scale changes
// re-shape; nothing else does.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/Graphic.h"

namespace pl {

class Font;
class TextLayout;
struct TextCache;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
 public:
  Text();
  ~Text() override;

  const std::string& text() const { return text_; }
  void setText(const std::string& utf8);
  const std::shared_ptr<Font>& font() const { return font_; }
  void setFont(std::shared_ptr<Font> f);
  int fontSize() const { return fontSize_; }
  void setFontSize(int size);  // canvas units per em

  TextAnchor alignment = TextAnchor::UpperLeft;
  bool upperCase = false;   // shown in capitals (the stored text is unchanged)
  bool richText = true;     // interpret <color> tags
  bool wrap = true;         // break lines at the rectangle's width
  // Best fit: the largest size from resizeTextMaxSize down to
  // resizeTextMinSize at which the text fits the rectangle.
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  float lineSpacing = 1.0f;  // multiple of the font's line height

  // After layout: the size used (best fit), lines, the text's extent, and how
  // many characters no font of the chain has (drawn as nothing).
  int resolvedFontSize();
  int lineCount();
  Vector2 preferredSize();  // width and height of the laid-out text, canvas units
  int missingGlyphs();
  // The laid-out glyphs (shaped for the current rectangle); see TextLayout.h.
  const TextLayout& layout();
  // How many times this label was shaped (the cache test reads it).
  uint64_t shapeCount() const { return shapeCount_; }

  void Draw(UIDrawList& list, float scale) override;
  void Configure(ComponentData& d) override;

 private:
  void Relayout();

  std::string text_;
  std::shared_ptr<Font> font_;
  int fontSize_ = 14;
  std::unique_ptr<TextLayout> layout_;
  std::unique_ptr<TextCache> cache_;
  uint64_t shapeCount_ = 0;
};

}  // namespace pl
