#pragma once
// The shaped and laid-out form of one label's text.
//
// Two stages, cached separately by Text:
//  1. Analyse (text, font, upper case, rich text): strip colour tags, split
//     paragraphs, resolve bidi levels (FriBidi), pick a face per character
//     (first of the chain that has it), cut runs by face, level and script,
//     and shape each run (HarfBuzz) in em units. Size independent.
//  2. Lay out (size, width): break lines at spaces and between CJK
//     characters, order each line's runs for display (right-to-left runs
//     reversed as bidi rule L2 says), align, and place each glyph's pen.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace pl {

class Font;
class FontFace;
enum class TextAnchor;

struct ShapedGlyph {
  uint32_t glyph = 0;
  uint32_t cluster = 0;  // index of the first character of its cluster
  float advance = 0;     // em
  float dx = 0, dy = 0;  // em
};

struct ShapedRun {
  size_t start = 0, end = 0;  // characters [start, end) of the whole text
  int face = 0;
  int level = 0;  // bidi level; odd = right to left
  std::vector<ShapedGlyph> glyphs;  // display order within the run
};

struct LaidGlyph {
  const FontFace* face = nullptr;
  uint32_t glyph = 0;
  float x = 0, y = 0;  // pen on the baseline, canvas units, relative to the rectangle's upper-left corner
  Color color;
  bool colored = false;  // inside a <color> tag (drawn in that colour, not the label's)
};

class TextLayout {
 public:
  // Stage 1.
  void Analyse(const std::string& utf8, const Font& font, bool upperCase, bool richText);
  // Stage 2: fontSize canvas units per em; width <= 0 means no wrapping.
  void Layout(int fontSize, float width, float height, TextAnchor align, float lineSpacing, bool wrap);
  // The largest size in [minSize, maxSize] whose layout fits width x height
  // (no forced break inside a word, lines within the height; unwrapped, each
  // line as it stands within the width).
  int BestFit(int minSize, int maxSize, float width, float height, float lineSpacing, bool wrap = true);

  // Results.
  std::vector<LaidGlyph> glyphs;
  int lines = 0;
  Vector2 size;  // extent of the laid-out text, canvas units
  int fontSize = 0;
  int missing = 0;  // characters no face of the chain has
  const std::u32string& chars() const { return chars_; }
  const std::vector<ShapedRun>& runs() const { return runs_; }

 private:
  struct Line {
    size_t start, end;  // characters
    float width;        // em, trailing spaces left out
  };
  void BreakLines(float widthEm, bool wrap, std::vector<Line>& out, bool& forced) const;

  const Font* font_ = nullptr;
  std::u32string chars_;
  std::vector<Color> color_;
  std::vector<uint8_t> colored_;
  std::vector<float> advance_;        // em per character (cluster total on its first character)
  std::vector<uint8_t> clusterStart_;  // a line may start here
  std::vector<ShapedRun> runs_;
  float ascender_ = 0.8f, descender_ = -0.2f, lineHeight_ = 1.2f;
  std::vector<Line> lines_;  // reused
};

}  // namespace pl
