/*
 * Turns a string into positioned glyphs in two steps, so that a new size or width needs no new
 * shaping. Analyse must come first: it decodes the text into per-character arrays that share one
 * index, shapes runs of equal face, bidi level and script, and stores advances in ems. Layout
 * takes line ranges from BreakLines, puts each line's runs in display order and scales them to the
 * size. BestFit tries sizes with BreakLines alone and overwrites lines_, so Layout has to follow
 * it.
 */
#include "platform/ui/TextLayout.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>

#include "platform/ui/Font.h"
#include "platform/ui/FontFace.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextUtil.h"

namespace pl {

namespace {

// Lines may break next to these characters without a space. Hangul syllables (from 0xAC00) lie
// outside the ranges, so Korean words break at spaces only, unless one is wider than the line.
bool IsCJK(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x2FFFF);
}

// Closing punctuation never starts a line; opening punctuation never ends one.
bool NoBreakBefore(char32_t c) {
  // The array ends with a terminating zero, which the - 1 below keeps out of the search.
  static const char32_t kList[] = U"、。，．・：；？！）」』】〕〉》ー…,.!?:;)]}%";
  return std::find(std::begin(kList), std::end(kList) - 1, c) != std::end(kList) - 1;
}
bool NoBreakAfter(char32_t c) {
  static const char32_t kList[] = U"（「『【〔〈《([{";
  return std::find(std::begin(kList), std::end(kList) - 1, c) != std::end(kList) - 1;
}

// Includes the no-break spaces, so they are trimmed at line ends like others; IsGlue is what stops
// a break beside them.
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0 || c == 0x202F || c == 0x2007; }
// Spaces that glue their neighbours: no-break, narrow no-break (French
// "Aïe !"), figure space and word joiner. A line never breaks next to them.
bool IsGlue(char32_t c) { return c == 0xA0 || c == 0x202F || c == 0x2007 || c == 0x2060; }

// Characters that draw nothing and need no font.
bool IsInvisible(char32_t c) {
  return c < 0x20 || c == 0x200B || c == 0x200C || c == 0x200D || c == 0x200E || c == 0x200F || c == 0xFEFF ||
         (c >= 0xFE00 && c <= 0xFE0F);
}

// One buffer serves every label, so Analyse clears it before each run and must not run on two
// threads at once.
hb_buffer_t* SharedBuffer() {
  static hb_buffer_t* buf = hb_buffer_create();
  return buf;
}

}  // namespace

// Keeps a pointer to font, and laid glyphs point at its faces, so the font must outlive both.
void TextLayout::Analyse(const std::string& utf8, const Font& font, bool upperCase, bool richText) {
  font_ = &font;
  chars_.clear();
  color_.clear();
  colored_.clear();
  DecodeRichText(utf8, richText, chars_, color_, colored_);
  if (upperCase)
    for (char32_t& c : chars_) c = ToUpper(c);
  const size_t n = chars_.size();
  advance_.assign(n, 0.0f);
  clusterStart_.assign(n, 0);
  runs_.clear();
  missing = 0;

  // Line metrics come from the first face alone, so fallback glyphs do not change the line height.
  // The descender is negative below the baseline, hence the subtraction.
  const FontFace& first = font.face(0);
  ascender_ = first.ascender();
  descender_ = first.descender();
  lineHeight_ = ascender_ - descender_ + first.lineGap();

  // Faces: the first of the chain with the character; marks, joiners and
  // characters the previous face also has stay with the previous face, so
  // runs stay long and clusters are never split between fonts.
  std::vector<int> face(n, 0);
  std::vector<FriBidiLevel> level(n, 0);
  std::vector<hb_script_t> script(n, HB_SCRIPT_COMMON);
  hb_unicode_funcs_t* uf = hb_unicode_funcs_get_default();
  int prevFace = -1;
  for (size_t i = 0; i < n; ++i) {
    char32_t c = chars_[i];
    if (c == '\n') {
      face[i] = prevFace < 0 ? 0 : prevFace;
      continue;
    }
    hb_unicode_general_category_t gc = hb_unicode_general_category(uf, c);
    bool mark = gc == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK || gc == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK ||
                gc == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK;
    int f;
    // A mark follows its base even when that face lacks it, and is then not counted as missing.
    if (prevFace >= 0 && (mark || IsInvisible(c) || font.face(static_cast<size_t>(prevFace)).HasGlyph(c))) {
      f = prevFace;
    } else {
      f = font.FaceFor(c);
      if (f < 0) {
        if (!IsInvisible(c) && !IsSpace(c)) ++missing;
        f = prevFace < 0 ? 0 : prevFace;
      }
    }
    face[i] = f;
    prevFace = f;
    script[i] = hb_unicode_script(uf, c);
  }
  // Common and inherited characters take the script around them.
  hb_script_t last = HB_SCRIPT_INVALID;
  // Forward, a neutral character takes the last real script before it, so the comma in Latin text
  // joins the Latin run and does not cut it.
  for (size_t i = 0; i < n; ++i) {
    if (script[i] == HB_SCRIPT_COMMON || script[i] == HB_SCRIPT_INHERITED || script[i] == HB_SCRIPT_UNKNOWN) {
      if (last != HB_SCRIPT_INVALID) script[i] = last;
    } else {
      last = script[i];
    }
  }
  // Backward, only neutrals ahead of the first real script are left, and they take the script that
  // follows: "(" before Hebrew becomes Hebrew. Text with no real script at all counts as Latin.
  for (size_t i = n; i-- > 0;) {
    if (script[i] == HB_SCRIPT_COMMON || script[i] == HB_SCRIPT_INHERITED || script[i] == HB_SCRIPT_UNKNOWN)
      script[i] = last == HB_SCRIPT_INVALID ? HB_SCRIPT_LATIN : (i + 1 < n ? script[i + 1] : last);
  }

  // Bidi levels per paragraph (the base direction from its first strong character).
  std::vector<FriBidiCharType> types;
  std::vector<FriBidiBracketType> brackets;
  for (size_t p = 0; p < n;) {
    size_t e = p;
    while (e < n && chars_[e] != '\n') ++e;
    size_t len = e - p;
    if (len > 0) {
      types.resize(len);
      brackets.resize(len);
      const FriBidiChar* s = reinterpret_cast<const FriBidiChar*>(chars_.data() + p);
      fribidi_get_bidi_types(s, static_cast<FriBidiStrIndex>(len), types.data());
      fribidi_get_bracket_types(s, static_cast<FriBidiStrIndex>(len), types.data(), brackets.data());
      // Set anew for each paragraph, because the call below writes the resolved direction back
      // into it.
      FriBidiParType base = FRIBIDI_PAR_ON;
      if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), static_cast<FriBidiStrIndex>(len), &base,
                                               level.data() + p))
        std::fill(level.begin() + static_cast<ptrdiff_t>(p), level.begin() + static_cast<ptrdiff_t>(e), 0);
    }
    if (e < n) level[e] = 0;
    p = e + 1;
  }

  // Runs of one face, level and script, shaped in em units.
  hb_buffer_t* buf = SharedBuffer();
  for (size_t s = 0; s < n;) {
    if (chars_[s] == '\n') {
      ++s;
      continue;
    }
    size_t e = s + 1;
    while (e < n && chars_[e] != '\n' && face[e] == face[s] && level[e] == level[s] && script[e] == script[s]) ++e;
    ShapedRun run;
    run.start = s;
    run.end = e;
    run.face = face[s];
    run.level = level[s];
    const FontFace& ff = font.face(static_cast<size_t>(run.face));
    hb_buffer_clear_contents(buf);
    // The whole text is passed with the run as a slice, so Arabic letters can join across a run
    // boundary and cluster values index chars_ directly.
    hb_buffer_add_utf32(buf, reinterpret_cast<const uint32_t*>(chars_.data()), static_cast<int>(n), static_cast<unsigned>(s),
                        static_cast<int>(e - s));
    hb_buffer_set_direction(buf, (run.level & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buf, script[s]);
    hb_buffer_set_language(buf, hb_language_get_default());
    hb_shape(ff.hbFont(), buf, nullptr, 0);
    unsigned count = 0;
    hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
    hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);
    float inv = 1.0f / static_cast<float>(ff.unitsPerEm());
    run.glyphs.resize(count);
    for (unsigned g = 0; g < count; ++g) {
      ShapedGlyph& sg = run.glyphs[g];
      sg.glyph = info[g].codepoint;
      sg.cluster = info[g].cluster;
      sg.advance = static_cast<float>(pos[g].x_advance) * inv;
      sg.dx = static_cast<float>(pos[g].x_offset) * inv;
      sg.dy = static_cast<float>(pos[g].y_offset) * inv;
      if (sg.cluster < n) {
        // Several glyphs of one cluster add up on its first character. The other characters of a
        // ligature keep advance 0 and no start mark, so no line can break inside it.
        advance_[sg.cluster] += sg.advance;
        clusterStart_[sg.cluster] = 1;
      }
    }
    runs_.push_back(std::move(run));
    s = e;
  }
  for (size_t i = 0; i < n; ++i)
    if (chars_[i] == '\n') clusterStart_[i] = 1;
}

// Greedy: fills a line until a character overflows, then goes back to the last allowed break. With
// every advance 1 and widthEm 4, "ab cde" overflows at d, ends the first line at index 3 with
// width 2, and starts again at c.
void TextLayout::BreakLines(float widthEm, bool wrap, std::vector<Line>& out, bool& forced) const {
  out.clear();
  forced = false;
  const size_t n = chars_.size();
  auto emit = [&](size_t s, size_t e) {
    // The line's range keeps its trailing spaces, but its width leaves them out, so they do not
    // shift aligned text.
    size_t te = e;
    while (te > s && (IsSpace(chars_[te - 1]) || chars_[te - 1] == '\n')) --te;
    float w = 0;
    for (size_t i = s; i < te; ++i) w += advance_[i];
    out.push_back({s, e, w});
  };
  size_t lineStart = 0;
  float width = 0;
  size_t lastBreak = 0;
  for (size_t i = 0; i < n; ++i) {
    char32_t c = chars_[i];
    if (c == '\n') {
      emit(lineStart, i + 1);
      lineStart = i + 1;
      width = 0;
      lastBreak = 0;
      continue;
    }
    if (i > lineStart && clusterStart_[i]) {
      char32_t prev = chars_[i - 1];
      bool can = !IsGlue(prev) && !IsGlue(c) &&
                 ((IsSpace(prev) && !IsSpace(c)) ||
                  ((IsCJK(prev) || IsCJK(c)) && !NoBreakBefore(c) && !NoBreakAfter(prev) && !IsSpace(c)));
      if (can) lastBreak = i;
    }
    float w = advance_[i];
    // Spaces may hang over the edge, and the first character of a line is accepted at any width,
    // so each line takes at least one character and the loop advances.
    if (wrap && widthEm > 0 && width + w > widthEm + 1e-4f && !IsSpace(c) && i > lineStart) {
      size_t end = lastBreak > lineStart ? lastBreak : 0;
      if (end == 0) {  // one word wider than the label: break inside it
        forced = true;
        end = i;
        while (end > lineStart + 1 && !clusterStart_[end]) --end;
      }
      emit(lineStart, end);
      lineStart = end;
      while (lineStart < n && IsSpace(chars_[lineStart])) ++lineStart;
      width = 0;
      lastBreak = 0;
      // The loop's ++i brings i back to lineStart, which is at least 1 here, so the subtraction
      // cannot wrap around.
      i = lineStart - 1;  // measure the new line from its start
      continue;
    }
    width += w;
  }
  // Empty text still gives one line, and a final newline adds an empty one: "a\n" has two lines.
  if (lineStart < n || out.empty() || (n > 0 && chars_[n - 1] == '\n')) emit(lineStart, n);
}

void TextLayout::Layout(int px, float width, float height, TextAnchor align, float lineSpacing, bool wrap) {
  fontSize = px;
  glyphs.clear();
  const float s = static_cast<float>(px);
  bool forced = false;
  BreakLines(width > 0 ? width / s : 0, wrap, lines_, forced);
  lines = static_cast<int>(lines_.size());
  const float lh = lineHeight_ * s * lineSpacing;
  // Only the gaps between lines use the spacing. Three lines at size 20 with ascender 0.8,
  // descender -0.2 and line height 1.2 take 2 * 24 + 20 = 68.
  const float textH = (lines > 0 ? (lines - 1) * lh : 0) + (ascender_ - descender_) * s;
  float maxW = 0;
  for (const Line& l : lines_) maxW = std::max(maxW, l.width * s);
  size = {maxW, textH};
  int a = static_cast<int>(align);
  // TextAnchor runs row by row in threes: middleRight is 5, so fx = 1 and fy = 0.5.
  float fx = (a % 3) * 0.5f, fy = (a / 3) * 0.5f;
  float top = (height - textH) * fy;

  // Display order of a line's pieces (runs cut to the line), rule L2:
  // from the highest level down to the lowest odd one, reverse every
  // stretch of pieces at that level or above.
  struct Piece {
    const ShapedRun* run;
    int level;
  };
  std::vector<Piece> pieces;
  for (int li = 0; li < lines; ++li) {
    const Line& l = lines_[static_cast<size_t>(li)];
    // Trims exactly as BreakLines did, so the glyphs placed add up to l.width.
    size_t te = l.end;
    while (te > l.start && (IsSpace(chars_[te - 1]) || chars_[te - 1] == '\n')) --te;
    pieces.clear();
    // 1000 stands for no odd level, which skips the reversal loop for purely left-to-right lines.
    int maxLevel = 0, minOdd = 1000;
    for (const ShapedRun& r : runs_) {
      if (r.end <= l.start || r.start >= te) continue;
      pieces.push_back({&r, r.level});
      maxLevel = std::max(maxLevel, r.level);
      if (r.level & 1) minOdd = std::min(minOdd, r.level);
    }
    // Pieces with levels 0, 1, 2, 0 end up as 0, 2, 1, 0. Only whole pieces move, since HarfBuzz
    // already returns right-to-left glyphs in display order.
    for (int lv = maxLevel; lv >= minOdd && lv > 0; --lv) {
      for (size_t i = 0; i < pieces.size();) {
        if (pieces[i].level < lv) {
          ++i;
          continue;
        }
        size_t j = i;
        while (j < pieces.size() && pieces[j].level >= lv) ++j;
        std::reverse(pieces.begin() + static_cast<ptrdiff_t>(i), pieces.begin() + static_cast<ptrdiff_t>(j));
        i = j;
      }
    }
    float pen = (width - l.width * s) * fx;
    // With no width to align in, the line is placed about x = 0: centred text starts at minus half
    // its width.
    if (width <= 0) pen = -l.width * s * fx;
    float baseline = -(top + ascender_ * s + li * lh);
    for (const Piece& p : pieces) {
      const FontFace* ff = &font_->face(static_cast<size_t>(p.run->face));
      for (const ShapedGlyph& g : p.run->glyphs) {
        // A run can span several lines, so this keeps just the clusters that belong to the current
        // one.
        if (g.cluster < l.start || g.cluster >= te) continue;
        LaidGlyph lg;
        lg.face = ff;
        lg.glyph = g.glyph;
        lg.x = pen + g.dx * s;
        lg.y = baseline + g.dy * s;
        lg.color = color_[g.cluster];
        lg.colored = colored_[g.cluster] != 0;
        // Spaces and glyph 0 (no glyph in the face) are not drawn, but the pen still moves past
        // them.
        if (g.glyph != 0 && !IsSpace(chars_[g.cluster])) glyphs.push_back(lg);
        pen += g.advance * s;
      }
    }
  }
}

int TextLayout::BestFit(int minSize, int maxSize, float width, float height, float lineSpacing, bool wrap) {
  if (maxSize < minSize) maxSize = minSize;
  auto fits = [&](int size) {
    float s = static_cast<float>(size);
    bool forced = false;
    BreakLines(wrap && width > 0 ? width / s : 0, wrap, lines_, forced);
    float h = (static_cast<float>(lines_.size()) - 1) * lineHeight_ * s * lineSpacing + (ascender_ - descender_) * s;
    // Unwrapped lines must each fit the width as they stand.
    if (!wrap)
      for (const Line& l : lines_)
        if (width > 0 && l.width * s > width + 1e-3f) return false;
    // A word that had to be split counts as not fitting, so a smaller size is tried first.
    return !forced && h <= height + 1e-3f;
  };
  if (fits(maxSize)) return maxSize;
  // The search takes it that a size below a fitting one fits too. From 10 to 40 with 22 the
  // largest fit, it tries 25, 17, 21, 23 and 22. minSize itself is not tested, so it is returned
  // even when the text overflows.
  int lo = minSize, hi = maxSize;  // fits(lo) assumed; hi does not fit
  while (hi - lo > 1) {
    int mid = (lo + hi) / 2;
    if (fits(mid))
      lo = mid;
    else
      hi = mid;
  }
  return lo;
}

}  // namespace pl
