/*
 * Lays out text as pen strokes. AddText finds the left edge from the total width, then alternates
 * between AddGlyph, which draws a character, and GlyphWidth, which moves the pen on. The widths
 * and the drawings are separate tables, so changing the extent of a glyph means changing both.
 */
#include "StrokeFont.h"

float StrokeFont::GlyphWidth(char c) {
  switch (c) {
    case '0': case '2': case '3': case '5': case '6': case '?': return 0.6f;
    case '1': return 0.4f;
    case '4': return 0.62f;
    case 'G': case 'O': return 0.92f;
    case 'P': case 'R': return 0.58f;
    case 'W': return 1.0f;
    case 'D': return 0.68f;
    case 'E': case 'L': return 0.52f;
    case 'N': return 0.7f;
    case 'I': return 0.0f;
    case 'x': return 0.42f;
    case ' ': return 0.3f;
    // Characters without an entry take half a cap height and draw nothing, so they show as a
    // blank.
    default: return 0.5f;
  }
}

void StrokeFont::AddGlyph(Strokes& s, char c, Vec2 origin, float cap, float skew) {
  // The transform stays set on the strokes afterwards, so later pieces added by the caller use
  // this glyph's placement.
  s.SetTransform(origin, cap, skew);
  switch (c) {
    case '0':
      // With y pointing down, 270 degrees is the top, so 180 to 360 draws the upper half.
      s.Arc({0.3f, 0.3f}, 0.3f, 180.0f, 360.0f);
      s.Line({0.6f, 0.3f}, {0.6f, 0.7f});
      s.Arc({0.3f, 0.7f}, 0.3f, 0.0f, 180.0f);
      s.Line({0.0f, 0.7f}, {0.0f, 0.3f});
      break;
    case '1':
      s.Polyline({{0.04f, 0.2f}, {0.3f, 0.0f}, {0.3f, 1.0f}});
      break;
    case '2':
      // The arc runs past 360 to 390 degrees and ends at (0.56, 0.45), where the diagonal begins.
      s.Arc({0.3f, 0.3f}, 0.3f, 195.0f, 390.0f);
      s.Polyline({{0.56f, 0.45f}, {0.0f, 1.0f}, {0.62f, 1.0f}});
      break;
    case '3':
      s.Arc({0.3f, 0.255f}, 0.245f, 200.0f, 450.0f);
      s.Arc({0.3f, 0.74f}, 0.26f, -90.0f, 155.0f);
      break;
    case '4':
      s.Polyline({{0.46f, 1.0f}, {0.46f, 0.0f}, {0.0f, 0.68f}, {0.62f, 0.68f}});
      break;
    case '5':
      s.Polyline({{0.56f, 0.0f}, {0.08f, 0.0f}, {0.04f, 0.44f}, {0.27f, 0.39f}});
      s.Arc({0.3f, 0.69f}, 0.3f, -95.0f, 150.0f);
      break;
    case '6':
      s.Arc({0.3f, 0.7f}, 0.3f, 0.0f, 360.0f);
      s.Arc({0.62f, 0.7f}, 0.62f, 180.0f, 250.0f);
      break;
    case 'G':
      // The falling angles draw the bowl anticlockwise, ending at (0.92, 0.5) where the bar
      // starts.
      s.EllipseArc({0.46f, 0.5f}, {0.46f, 0.5f}, -40.0f, -360.0f);
      s.Line({0.92f, 0.5f}, {0.52f, 0.5f});
      break;
    case 'O':
      s.EllipseArc({0.46f, 0.5f}, {0.46f, 0.5f}, 0.0f, 360.0f);
      break;
    case 'P':
      s.Line({0.0f, 1.0f}, {0.0f, 0.0f});
      s.Line({0.0f, 0.0f}, {0.3f, 0.0f});
      s.Arc({0.3f, 0.28f}, 0.28f, -90.0f, 90.0f);
      s.Line({0.3f, 0.56f}, {0.0f, 0.56f});
      break;
    case 'R':
      s.Line({0.0f, 1.0f}, {0.0f, 0.0f});
      s.Line({0.0f, 0.0f}, {0.3f, 0.0f});
      s.Arc({0.3f, 0.28f}, 0.28f, -90.0f, 90.0f);
      s.Line({0.3f, 0.56f}, {0.0f, 0.56f});
      s.Line({0.26f, 0.56f}, {0.58f, 1.0f});
      break;
    case 'W':
      s.Polyline({{0.0f, 0.0f}, {0.22f, 1.0f}, {0.5f, 0.36f}, {0.78f, 1.0f}, {1.0f, 0.0f}});
      break;
    case 'D':
      s.Polyline({{0.18f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}, {0.18f, 1.0f}});
      s.Arc({0.18f, 0.5f}, 0.5f, -90.0f, 90.0f);
      break;
    case 'E':
      s.Polyline({{0.52f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}, {0.52f, 1.0f}});
      s.Line({0.0f, 0.5f}, {0.42f, 0.5f});
      break;
    case 'L':
      s.Polyline({{0.0f, 0.0f}, {0.0f, 1.0f}, {0.52f, 1.0f}});
      break;
    case 'I':
      s.Line({0.0f, 0.0f}, {0.0f, 1.0f});
      break;
    case 'N':
      s.Polyline({{0.0f, 1.0f}, {0.0f, 0.0f}, {0.7f, 1.0f}, {0.7f, 0.0f}});
      break;
    case 'x':
      s.Line({0.0f, 0.38f}, {0.42f, 0.86f});
      s.Line({0.42f, 0.38f}, {0.0f, 0.86f});
      break;
    case '?':
      // Ends at 420 degrees, that is 60, near (0.44, 0.52), where the stem takes over.
      s.Arc({0.3f, 0.28f}, 0.28f, 185.0f, 420.0f);
      s.Polyline({{0.44f, 0.52f}, {0.3f, 0.6f}, {0.3f, 0.68f}});
      s.Dot({0.3f, 0.96f});
      break;
    default:
      break;
  }
}

float StrokeFont::TextWidth(const std::string& text, float cap, float gap) {
  float width = 0.0f;
  for (size_t i = 0; i < text.size(); ++i) {
    width += GlyphWidth(text[i]) * cap;
    // The gap goes between glyphs only: "GO" with cap 100 and gap 20 is 92 + 20 + 92 = 204 wide.
    // Empty text has width 0.
    if (i + 1 < text.size()) width += gap;
  }
  return width;
}

void StrokeFont::AddText(Strokes& out, const std::string& text, Vec2 centre, float cap, float gap, float skew) {
  // Skew is not part of the centring, so slanted text leans right of the centre at its top.
  float x = centre.x - TextWidth(text, cap, gap) * 0.5f;
  const float top = centre.y - cap * 0.5f;
  for (char c : text) {
    AddGlyph(out, c, {x, top}, cap, skew);
    x += GlyphWidth(c) * cap + gap;
  }
}
