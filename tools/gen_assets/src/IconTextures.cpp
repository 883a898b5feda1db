/*
 * Draws each icon as a signed distance function, negative inside the shape, and turns it into
 * white pixels on a transparent square. Write walks the name table, Make rasterises one name, and
 * Icon picks the function that describes its shape. Within a shape, std::min joins parts and
 * std::max with a negated part cuts that part away, so a change to one part leaves the others as
 * they are. Coordinates are pixels on the 128 by 128 canvas with y down.
 */
#include "IconTextures.h"

#include "AssetSink.h"
#include "Image.h"
#include "Painter.h"
#include "Strokes.h"

const char* const IconTextures::kNames[] = {"grab",  "spin",  "flip", "pickup",     "clock",      "pause",
                                            "music", "sound", "back", "arrow_left", "arrow_right"};
// Write indexes kNames up to this count, so it has to change together with the list.
const int IconTextures::kCount = 11;

namespace {

constexpr Vec2 kC{64.0f, 64.0f};

// Arrowhead pointing along `dir` with its tip at `tip`.
float Arrowhead(Vec2 p, Vec2 tip, Vec2 dir, float length, float halfWidth) {
  // Unit length makes `length` and `halfWidth` plain pixels, whatever vector the caller passes.
  dir = Normalize(dir);
  const Vec2 side{-dir.y, dir.x};
  const Vec2 back = tip - dir * length;
  // Subtracting 2 grows the triangle by two pixels and rounds its corners, so the drawn point
  // reaches slightly past `tip`.
  return shape::Polygon(p, {tip, back + side * halfWidth, back - side * halfWidth}) - 2.0f;
}

// An elliptical arc stroke (degrees, clockwise on screen) whose end carries an arrowhead.
float ArcArrow(Vec2 p, Vec2 c, Vec2 radii, float from, float to, float halfWidth, float head) {
  // Angles may run past 360 to carry the arc across the rightmost point: 120 to 385 sweeps 265
  // degrees and ends at 25.
  Strokes s;
  s.EllipseArc(c, radii, from, to);
  const float t = to * kPi / 180.0f;
  const Vec2 end{c.x + radii.x * std::cos(t), c.y + radii.y * std::sin(t)};
  // The derivative of the ellipse points towards growing angles, so it is flipped when the arc
  // runs backwards.
  const float sign = to > from ? 1.0f : -1.0f;
  const Vec2 tangent = Normalize(Vec2{-radii.x * std::sin(t), radii.y * std::cos(t)} * sign);
  // The tip is pushed `head` pixels beyond the arc's end, which puts the base of the arrowhead
  // exactly on that end. Otherwise the head would lie over the stroke and shorten the visible arc.
  return std::min(s.Distance(p) - halfWidth, Arrowhead(p, end + tangent * head, tangent, head, head * 0.8f));
}

// The returned function is evaluated after this call ends, so it must capture nothing by reference
// from here. A name that matches no branch ends in the chevron at the bottom.
Sdf Icon(const std::string& name) {
  if (name == "grab") {
    // A gloved hand gripping the edge of a board.
    return [](Vec2 p) {
      const float board = std::min({shape::Capsule(p, {20.0f, 92.0f}, {108.0f, 92.0f}, 9.0f),
                                    shape::Capsule(p, {20.0f, 92.0f}, {10.0f, 78.0f}, 8.0f),
                                    shape::Capsule(p, {108.0f, 92.0f}, {118.0f, 78.0f}, 8.0f)});
      const float fist = shape::RoundBox(p, {66.0f, 74.0f}, {21.0f, 17.0f}, 9.0f);
      const float arm = shape::Capsule(p, {70.0f, 60.0f}, {92.0f, 14.0f}, 11.0f);
      // Three thin grooves that are later cut out of the fist to separate the fingers.
      const float knuckles = std::min({shape::Capsule(p, {55.0f, 78.0f}, {55.0f, 92.0f}, 1.6f),
                                       shape::Capsule(p, {66.0f, 78.0f}, {66.0f, 92.0f}, 1.6f),
                                       shape::Capsule(p, {77.0f, 78.0f}, {77.0f, 92.0f}, 1.6f)});
      const float hand = std::max(std::min(fist, arm), -knuckles);
      const float cuff = shape::Capsule(p, {62.0f, 58.0f}, {82.0f, 62.0f}, 2.0f);
      // The board is removed wherever it comes within 5 pixels of the hand, which leaves a clear
      // gap between two shapes of the same white. The hand without its grooves is used here, so no
      // board shows through between the fingers.
      const float boardCut = std::max(board, -(std::min(fist, arm) - 5.0f));
      return std::min(boardCut, std::max(hand, -cuff));
    };
  }
  if (name == "spin") {
    // Turning about the upright axis: a flat loop round a vertical line.
    return [](Vec2 p) {
      const float loop = ArcArrow(p, {64.0f, 72.0f}, {48.0f, 24.0f}, 120.0f, 385.0f, 7.0f, 20.0f);
      const float axis = std::min(shape::Capsule(p, {64.0f, 12.0f}, {64.0f, 40.0f}, 6.0f),
                                  shape::Capsule(p, {64.0f, 104.0f}, {64.0f, 116.0f}, 6.0f));
      return std::min(loop, axis);
    };
  }
  if (name == "flip") {
    // Heels over head: a tall loop round a horizontal line.
    return [](Vec2 p) {
      const float loop = ArcArrow(p, {64.0f, 64.0f}, {26.0f, 46.0f}, 200.0f, 475.0f, 7.0f, 20.0f);
      const float axis = std::min(shape::Capsule(p, {10.0f, 64.0f}, {28.0f, 64.0f}, 6.0f),
                                  shape::Capsule(p, {100.0f, 64.0f}, {118.0f, 64.0f}, 6.0f));
      return std::min(loop, axis);
    };
  }
  if (name == "pickup") {
    // A token: star inside a ring, with a sparkle.
    return [](Vec2 p) {
      const float ring = shape::Ring(p, {60.0f, 68.0f}, 44.0f, 7.0f);
      const float star = shape::Star(p, {60.0f, 70.0f}, 28.0f, 5, 2.6f) - 2.0f;
      const float sparkle = shape::Star(p, {106.0f, 20.0f}, 18.0f, 4, 3.6f);
      return std::min({ring, star, sparkle});
    };
  }
  if (name == "clock") {
    // A stopwatch.
    return [](Vec2 p) {
      const float ring = shape::Ring(p, {64.0f, 72.0f}, 42.0f, 8.0f);
      const float crown = std::min(shape::RoundBox(p, {64.0f, 18.0f}, {12.0f, 6.0f}, 3.0f),
                                   shape::Capsule(p, {64.0f, 20.0f}, {64.0f, 30.0f}, 5.0f));
      const float button = shape::Capsule(p, {96.0f, 34.0f}, {104.0f, 26.0f}, 5.0f);
      const float hands = std::min(shape::Capsule(p, {64.0f, 72.0f}, {64.0f, 46.0f}, 5.0f),
                                   shape::Capsule(p, {64.0f, 72.0f}, {82.0f, 80.0f}, 5.0f));
      return std::min({ring, crown, button, hands});
    };
  }
  if (name == "pause") {
    return [](Vec2 p) {
      return std::min(shape::RoundBox(p, {44.0f, 64.0f}, {14.0f, 44.0f}, 6.0f),
                      shape::RoundBox(p, {84.0f, 64.0f}, {14.0f, 44.0f}, 6.0f));
    };
  }
  if (name == "music") {
    // Two beamed quavers.
    return [](Vec2 p) {
      // The point is moved and turned instead of the ellipse, so the note head itself tilts the
      // other way, with its right end raised.
      auto head = [&](Vec2 c) {
        const Vec2 q = Rotate(p - c, 0.45f);
        return shape::Ellipse(q, {0.0f, 0.0f}, {16.0f, 11.5f});
      };
      const float heads = std::min(head({38.0f, 98.0f}), head({92.0f, 86.0f}));
      const float stems = std::min(shape::Capsule(p, {51.0f, 94.0f}, {51.0f, 30.0f}, 4.5f),
                                   shape::Capsule(p, {105.0f, 82.0f}, {105.0f, 18.0f}, 4.5f));
      const float beam = shape::Polygon(p, {{47.0f, 24.0f}, {109.0f, 10.0f}, {109.0f, 30.0f}, {47.0f, 44.0f}});
      return std::min({heads, stems, beam});
    };
  }
  if (name == "sound") {
    // A speaker with two waves.
    return [](Vec2 p) {
      const float box = shape::RoundBox(p, {26.0f, 64.0f}, {12.0f, 17.0f}, 3.0f);
      const float cone = shape::Polygon(p, {{34.0f, 48.0f}, {64.0f, 24.0f}, {64.0f, 104.0f}, {34.0f, 80.0f}}) - 2.0f;
      const float right = -(p.x - 74.0f);
      const float waveA = std::max(shape::Ring(p, {60.0f, 64.0f}, 26.0f, 5.5f), right);
      const float waveB = std::max(shape::Ring(p, {60.0f, 64.0f}, 48.0f, 5.5f), right);
      // Negative inside a wedge opening to the right from (60, 64): at x = 80 it spans 22 pixels
      // above and below the middle. It trims the rings to arcs. The value grows faster than true
      // distance, so these cut ends are a little sharper than other edges.
      const float wedge = std::fabs(p.y - 64.0f) - (p.x - 60.0f) * 1.1f;
      return std::min({box, cone, std::max(waveA, wedge), std::max(waveB, wedge)});
    };
  }
  if (name == "back") {
    // A return arrow: out to the right, round, and back to the left.
    return [](Vec2 p) {
      Strokes s;
      s.Line({44.0f, 38.0f}, {78.0f, 38.0f});
      // Starts at (78, 38) and ends at (78, 94), the inner ends of the two straight lines, so the
      // three strokes join without a gap.
      s.Arc({78.0f, 66.0f}, 28.0f, -90.0f, 90.0f);
      s.Line({78.0f, 94.0f}, {40.0f, 94.0f});
      return std::min(s.Distance(p) - 8.0f, Arrowhead(p, {12.0f, 38.0f}, {-1.0f, 0.0f}, 30.0f, 22.0f));
    };
  }
  // arrow_right has no test of its own and relies on this default, so a misspelt name also yields
  // a right arrow.
  const float dir = name == "arrow_left" ? -1.0f : 1.0f;
  // A bold chevron.
  return [dir](Vec2 p) {
    // Mirrored about x = 64 by the sign: the right arrow has its tip at x = 88 and its arms start
    // at x = 46, the left one has 40 and 82.
    const Vec2 tip{64.0f + dir * 24.0f, 64.0f};
    const Vec2 a{64.0f - dir * 18.0f, 20.0f};
    const Vec2 b{64.0f - dir * 18.0f, 108.0f};
    return std::min(shape::Capsule(p, a, tip, 12.0f), shape::Capsule(p, tip, b, 12.0f));
  };
}

}  // namespace

Image IconTextures::Make(const std::string& name) {
  // Transparent pixels are white too, so texture filtering at the edges brings in no dark fringe.
  Image image(128, 128, WithAlpha(Hex(0xFFFFFF), 0.0f));
  Painter painter(image);
  painter.Fill(Icon(name), Hex(0xFFFFFF));
  return image;
}

void IconTextures::Write(AssetSink& sink) {
  for (int i = 0; i < kCount; ++i) {
    const std::string name = kNames[i];
    // The name is both the key for Icon and part of the file name, so renaming an entry needs the
    // matching branch in Icon changed as well.
    sink.Png("textures/ui/icon_" + name + ".png", Make(name));
  }
}
