/*
 * Turns course settings, a terrain shape and a theme into lists of placements. Build fixes the
 * built stretch, then hands its output by reference to a short-lived Builder, which writes
 * markers, listed features, forest and scatter in that order and takes ground heights from the
 * shape. Ramps, rails, trees and decorations go through Copies, so they recur one loop up and down
 * the course. Two random streams are kept apart: near trees, rocks and gifts draw from rng, props
 * and the far forest from scenery. Each draw moves its stream on, so adding or reordering draws
 * changes what is placed afterwards.
 */
#include "course/CourseLayout.h"

#include <cmath>
#include <cstring>

#include "course/CourseRandom.h"

namespace powderline {

namespace {

using pl::Vector3;

// Zero stands for "not set", so a feature cannot ask for it outright: a width of 0 with a default
// of 6 gives 6, while -2 stays -2.
float Or(float v, float fallback) { return v != 0.0f ? v : fallback; }
int Or(int v, int fallback) { return v != 0 ? v : fallback; }

// A smooth value in [0, 1] that groups the forest into stands and
// clearings; it repeats every loop so the copies below "RampB" match.
float Stands(float x, float z, float loop, uint64_t seed) {
  // One value in [0, 1) per grid corner. The last shift leaves 24 bits, which a float holds
  // exactly, so the division never rounds up to 1.
  auto hash = [seed](int i, int j) {
    uint64_t h = seed ^ (static_cast<uint64_t>(static_cast<uint32_t>(i)) * 0x9E3779B97F4A7C15ull) ^
                 (static_cast<uint64_t>(static_cast<uint32_t>(j)) * 0xC2B2AE3D27D4EB4Full);
    h = (h ^ (h >> 31)) * 0xBF58476D1CE4E5B9ull;
    return static_cast<float>((h ^ (h >> 29)) >> 40) / static_cast<float>(1ull << 24);
  };
  const float cell = 36.0f;
  // A whole number of cells must fit the loop or the pattern would jump at the seam. A loop of
  // 1000 gives 27.8, rounded to 28 cells of about 35.7 units.
  int period = std::max(1, static_cast<int>(std::round(loop / cell)));
  float gz = pl::Mathf::Repeat(z, loop) / loop * static_cast<float>(period), gx = x / cell + 100.0f;
  int iz = static_cast<int>(std::floor(gz)), ix = static_cast<int>(std::floor(gx));
  float fz = gz - static_cast<float>(iz), fx = gx - static_cast<float>(ix);
  // Smoothstep flattens the blend at the cell borders, so no creases show there: 0.25 becomes
  // 0.156.
  fz = fz * fz * (3 - 2 * fz), fx = fx * fx * (3 - 2 * fx);
  // Row `period` is row 0 again, which closes the pattern over the loop. The second modulo brings
  // a negative row back into range.
  auto at = [&](int i, int j) { return hash(i, ((j % period) + period) % period); };
  float a = at(ix, iz) + (at(ix + 1, iz) - at(ix, iz)) * fx;
  float b = at(ix, iz + 1) + (at(ix + 1, iz + 1) - at(ix, iz + 1)) * fx;
  return a + (b - a) * fz;
}

// Yaw 0 points down the course (+z) and 90 points to +x.
Vector3 Along(float yawDeg) { return {std::sin(yawDeg * pl::kDeg2Rad), 0, std::cos(yawDeg * pl::kDeg2Rad)}; }

struct Builder {
  const CourseSettings& s;
  const CourseShape& shape;
  const CourseTheme& theme;
  CourseLayout& out;
  CourseRandom rng;

  float L() const { return out.length; }
  // The margin widens the test, so a piece whose origin lies just outside but whose body reaches
  // in still counts.
  bool Inside(float z, float margin) const { return z + margin >= out.zMin && z - margin <= out.zMax; }
  // Every loop copy of a static piece at z that falls inside the built stretch.
  template <class F>
  void Copies(float z, float extent, F&& place) {
    // The callback gets the offset, not the new z. With a loop of 1000 and a stretch of -60 to
    // 1200, a piece at 50 is also placed at 1050, one at 950 also at -50. The original is placed
    // even when the test fails.
    for (int k = -1; k <= 1; ++k) {
      float zc = z + static_cast<float>(k) * L();
      if (Inside(zc, extent) || k == 0) place(static_cast<float>(k) * L());
    }
  }

  void Markers() {
    float a = shape.Height(0, 0) - CourseLayout::kRampDepth;
    out.rampA = {0, a, 0};
    // Exactly one loop down the mean slope: the relief repeats, so this is
    // the same depth below the snow as "RampA".
    out.rampB = {0, a - L() * shape.tanSlope(), L()};
    // The box is 60 tall and centred 15 above the snow, so it spans from 15 below to 45 above, and
    // it reaches 20 past the rideable width on each side.
    float zt = L() - CourseLayout::kMoveTriggerLead;
    float reach = shape.halfWidth() + 20;
    out.moveTriggerCenter = {0, shape.Height(0, zt) + 15, zt};
    out.moveTriggerSize = {reach * 2, 60, 2};
    out.dummyStart = shape.Surface(0, s.startZ) + Vector3{0, CourseLayout::kRiderRest, 0};
  }

  // Never null: an unknown kind gets the shared blank entry, so callers can read the result
  // unchecked.
  const FeatureDefaults& Defaults(const CourseFeature& f) const {
    static const FeatureDefaults kNone;
    const FeatureDefaults* d = s.featureDefaults.Find(f.kind);
    return d ? *d : kNone;
  }

  void Ramp(const CourseFeature& f, CourseLayout::RampKind kind) {
    const FeatureDefaults& d = Defaults(f);
    CourseLayout::Ramp r{kind, f.x, f.z, Or(f.width, d.width), Or(f.length, d.length), Or(f.height, d.height), f.angle};
    Copies(f.z, r.length, [&](float dz) {
      // Only z moves, because a ramp stores no height; whoever builds it reads the snow under the
      // copy.
      CourseLayout::Ramp c = r;
      c.z += dz;
      out.ramps.push_back(c);
    });
  }

  void Grind(const CourseFeature& f, bool ledge) {
    const FeatureDefaults& d = Defaults(f);
    float len = Or(f.length, d.length);
    float top = Or(f.height, d.height);
    Vector3 dir = Along(f.angle);
    float x1 = f.x + dir.x * len, z1 = f.z + dir.z * len;
    Vector3 p0 = shape.Surface(f.x, f.z), p1 = shape.Surface(x1, z1);
    // Keep the straight rail clear of the snow along its whole length.
    float lift = top;
    // The rail is a straight chord while the snow between its ends may bulge. If a crest stands
    // 0.6 above the chord, lift becomes at least 0.95, and both ends rise with it so the rail
    // stays straight.
    for (int i = 1; i < 16; ++i) {
      float t = static_cast<float>(i) / 16.0f;
      Vector3 p = Vector3::Lerp(p0, p1, t);
      float snow = shape.Height(p.x, p.z);
      lift = std::max(lift, snow - p.y + 0.35f);
    }
    // The stored line runs kGrindLift below the rail top, while the height field keeps the full
    // lift.
    Vector3 up{0, lift - CourseLayout::kGrindLift, 0};
    CourseLayout::Grind g{ledge, p0 + up, p1 + up, Or(f.width, d.width), lift};
    Copies(f.z, len, [&](float dz) {
      CourseLayout::Grind c = g;
      // The relief repeats each loop, so lowering the copy by the mean slope keeps the clearance
      // worked out above without sampling the snow again.
      Vector3 shift{0, -dz * shape.tanSlope(), dz};
      c.start += shift;
      c.end += shift;
      out.grinds.push_back(c);
    });
  }

  void Row(const CourseFeature& f, const std::string& prefab, int count, float spacing, float height, bool arc,
           bool copyBelow) {
    Vector3 dir = Along(f.angle);
    for (int i = 0; i < count; ++i) {
      // A single item counts as the middle of the row, so on an arc it hangs at full height.
      float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f;
      // A parabola from 1.2 at both ends to the full height in the middle: five items with height
      // 3 hang at 1.2, 2.55, 3, 2.55 and 1.2.
      float h = arc ? 1.2f + (height - 1.2f) * (1.0f - (2 * t - 1) * (2 * t - 1)) : height;
      float x = f.x + dir.x * spacing * static_cast<float>(i), z = f.z + dir.z * spacing * static_cast<float>(i);
      Vector3 p = shape.Surface(x, z) + Vector3{0, h, 0};
      out.items.push_back({prefab, p, f.angle});
      if (copyBelow && z + L() <= out.zMax) out.items.push_back({prefab, p + Vector3{0, -L() * shape.tanSlope(), L()}, f.angle});
    }
  }

  void Clump(const CourseFeature& f) {
    int n = Or(f.count, Defaults(f).count);
    float radius = Or(f.width, Defaults(f).width);
    for (int i = 0; i < n; ++i) {
      // The square root spreads trees evenly over the disc: a quarter of the draws land within
      // half the radius, which is a quarter of the area. Without it they would crowd the centre.
      float a = rng.Range(0.0f, 2 * pl::kPi), r = radius * std::sqrt(rng.Value());
      AddTree(f.x + std::cos(a) * r, f.z + std::sin(a) * r, true);
    }
  }

  void Flags(const CourseFeature& f) {
    float half = Or(f.width, Defaults(f).width) * 0.5f;
    Copies(f.z, 2, [&](float dz) {
      out.decor.push_back({CourseLayout::DecorKind::Flag, shape.Surface(f.x - half, f.z + dz), 1.0f, 0, 0});
      out.decor.push_back({CourseLayout::DecorKind::Flag, shape.Surface(f.x + half, f.z + dz), 1.0f, 0, 1});
    });
  }

  // Visual-only placements draw from their own numbers, so the trees and
  // features the rider can touch stay where they are whatever the scenery.
  CourseRandom scenery{static_cast<uint64_t>(s.seed) * 40503u + 7u};

  float Stand(float x, float z) const { return Stands(x, z, L(), static_cast<uint64_t>(s.seed) + 911u); }

  // Named locals fix the order of the three draws; C++ leaves the order open if they are written
  // as call arguments.
  void AddTree(float x, float z, bool reachable) {
    float height = rng.Range(5.5f, 11.0f);
    float yaw = rng.Range(0.0f, 360.0f);
    int variant = rng.Range(0, 4);
    PlaceTree(x, z, height, yaw, variant, reachable);
  }

  void PlaceTree(float x, float z, float height, float yaw, int variant, bool reachable) {
    // Jitter can carry z past the loop's end, and Copies looks just one loop each way, so z is
    // brought back into [0, loop) first.
    z = pl::Mathf::Repeat(z, L());
    TreeKind kind = theme.trees[static_cast<size_t>(variant & 3)];
    // Decorations only where the rider passes close enough to see them.
    if (kind == TreeKind::Decorated && std::abs(x) > shape.halfWidth() + 14) kind = TreeKind::SnowFir;
    Copies(z, 6, [&](float dz) {
      out.trees.push_back({shape.Surface(x, z + dz), height, yaw, variant, reachable, kind});
    });
  }

  // The forest on both walls, thinning out uphill; the first rows stand on
  // the banks where a careless rider can reach them. Out of reach, the
  // trees gather in stands (the old ones tallest) with clearings between.
  void Forest() {
    float density = theme.forest * s.treeDensity;
    if (density <= 0) return;
    float inner = shape.halfWidth() - 1.5f, outer = shape.halfWidth() + CourseShape::kWallRun - 2;
    float built = shape.outerHalfWidth() - 2;
    // One candidate per 70 square units at density 1, a cell of about 8.4; density 2 narrows it to
    // about 5.9.
    float cell = std::sqrt(70.0f / density);
    for (int side = -1; side <= 1; side += 2)
      for (float z = 0; z < L(); z += cell)
        for (float u = inner; u < outer; u += cell) {
          float thin = 1.0f - 0.45f * (u - inner) / (outer - inner);
          // The chance of a tree falls from 80% at the inner edge to 44% at the outer one.
          if (rng.Value() > thin * 0.8f) continue;
          float x = static_cast<float>(side) * (u + rng.Range(0.0f, cell));
          float zt = z + rng.Range(0.0f, cell);
          bool reachable = std::abs(x) < shape.halfWidth() + 12;
          if (reachable) {
            AddTree(x, zt, true);
            continue;
          }
          // Drawn before the clearing test, in the same number as AddTree draws, so a tree dropped
          // below does not shift the numbers of those after it.
          float height = rng.Range(5.5f, 11.0f), yaw = rng.Range(0.0f, 360.0f);
          int variant = rng.Range(0, 4);
          float stand = Stand(x, zt);
          // Below 0.3 is a clearing. Trees that remain are scaled by 0.91 at a clearing's edge up
          // to 1.4 in the heart of a stand.
          if (std::abs(x) > built || stand < 0.3f) continue;
          PlaceTree(x, zt, height * (0.7f + 0.7f * stand), yaw, variant, false);
        }
    // Beyond the first forty units (bowls, ridges, views): sparser stands
    // far out, seen from afar.
    float farCell = cell * 2.0f;
    // Twice the cell means a quarter of the candidates per area. Drawing from scenery keeps the
    // width of the built ground from changing the rocks and gifts that follow. The loop is empty
    // when the ground ends before this band.
    for (int side = -1; side <= 1; side += 2)
      for (float z = 0; z < L(); z += farCell)
        for (float u = outer + 2; u < built; u += farCell) {
          float x = static_cast<float>(side) * (u + scenery.Range(0.0f, farCell));
          float zt = z + scenery.Range(0.0f, farCell);
          float height = scenery.Range(6.0f, 12.0f), yaw = scenery.Range(0.0f, 360.0f);
          int variant = scenery.Range(0, 4);
          float stand = Stand(x, zt);
          if (std::abs(x) > built || stand < 0.45f) continue;
          PlaceTree(x, zt, height * (0.7f + 0.6f * stand), yaw, variant, false);
        }
  }

  void Decor(CourseLayout::DecorKind kind, float x, float z, float size, float yaw, int colour, float extent = 3) {
    z = pl::Mathf::Repeat(z, L());
    Copies(z, extent, [&](float dz) { out.decor.push_back({kind, shape.Surface(x, z + dz), size, yaw, colour}); });
  }
  void Light(float x, float z) {
    z = pl::Mathf::Repeat(z, L());
    // The margin is wider than a lamp's own, because light falls on the stretch from a lamp
    // standing some way outside it.
    Copies(z, 12, [&](float dz) { out.lights.push_back(shape.Surface(x, z + dz)); });
  }

  void Scatter() {
    float inner = shape.halfWidth() + 2, outer = shape.halfWidth() + CourseShape::kWallRun - 2;
    float built = shape.outerHalfWidth() - 2;
    // The count grows with the area of both banks: a band 36 wide on a loop of 1000 with
    // theme.rocks at 1 gives 80.
    int rocks = static_cast<int>(theme.rocks * 2 * (outer - inner) * L() / 900.0f);
    for (int i = 0; i < rocks; ++i) {
      float x = (rng.Value() < 0.5f ? -1.0f : 1.0f) * rng.Range(inner, outer);
      float z = rng.Range(0.0f, L()), size = rng.Range(0.6f, 2.2f), yaw = rng.Range(0.0f, 360.0f);
      if (std::abs(x) > built) continue;
      Copies(z, 3, [&](float dz) { out.decor.push_back({CourseLayout::DecorKind::Rock, shape.Surface(x, z + dz), size, yaw, 0}); });
    }
    float edge = shape.halfWidth() - 0.5f;
    // Poles take no random numbers, so switching flags or lamps on leaves the rest of the course
    // in place.
    for (float z = 24; z < L(); z += 48) {
      if (theme.flags)
        for (int side = -1; side <= 1; side += 2)
          Copies(z, 2, [&](float dz) {
            out.decor.push_back({CourseLayout::DecorKind::Flag, shape.Surface(side * edge, z + dz), 1.0f, 0, side > 0});
          });
      if (theme.lamps)
        for (int side = -1; side <= 1; side += 2) {
          Copies(z, 2, [&](float dz) {
            out.decor.push_back({CourseLayout::DecorKind::Lamp, shape.Surface(side * (edge + 1.5f), z + dz), 1.0f, 0, 0});
          });
          // Called outside the lamp's Copies because Light makes its own loop copies; inside,
          // lights would be doubled.
          Light(side * (edge + 1.5f), z);
        }
    }
    if (theme.gifts)
      for (int i = 0; i < static_cast<int>(L() / 20); ++i) {
        float x = (rng.Value() < 0.5f ? -1.0f : 1.0f) * rng.Range(shape.halfWidth() + 1, shape.halfWidth() + 10);
        float z = rng.Range(0.0f, L());
        int colour = rng.Range(0, 4);
        float size = rng.Range(0.6f, 1.1f), yaw = rng.Range(0.0f, 90.0f);
        Copies(z, 2, [&](float dz) { out.decor.push_back({CourseLayout::DecorKind::Gift, shape.Surface(x, z + dz), size, yaw, colour}); });
      }
    Props();
  }

  // Scenery nobody rides into: fences, huts, the chairlift and each theme's
  // own props. All of it from the scenery numbers.
  void Props() {
    using K = CourseLayout::DecorKind;
    float hw = shape.halfWidth();
    auto side = [&] { return scenery.Value() < 0.5f ? -1.0f : 1.0f; };
    // Fence runs along the top of the banks.
    for (float z = 30; z + 40 < L(); z += scenery.Range(90.0f, 150.0f)) {
      float sd = side(), len = scenery.Range(24.0f, 44.0f);
      // The extent is the fence's whole length, since it runs on from z and a copy starting well
      // above the stretch can still reach into it.
      Decor(K::Fence, sd * (hw + 3.0f), z, len, 0, theme.lights ? 1 : 0, len);
    }
    if (theme.cabins)
      for (int i = 0; i < 2; ++i) {
        float sd = i == 0 ? -1.0f : 1.0f;
        float x = sd * (hw + scenery.Range(17.0f, 28.0f));
        Decor(K::Cabin, x, scenery.Range(0.0f, L()), scenery.Range(0.9f, 1.3f), sd > 0 ? 90.0f : -90.0f, 0, 8);
      }
    if (theme.lift) {
      // Pylons a whole number of spans per loop, so the line repeats with it.
      float sd = (s.seed & 1) ? 1.0f : -1.0f;
      float span = L() / std::max(1.0f, std::round(L() / 56.0f));
      float x = sd * std::min(hw + 24.0f, shape.outerHalfWidth() - 6.0f);
      // Starting on a multiple of span at or above zMin puts pylons at the same places in each
      // loop and in rising z. This walks the whole stretch itself, so Copies is not needed.
      for (float z = std::floor(out.zMin / span) * span; z <= out.zMax; z += span) out.liftPylons.push_back(shape.Surface(x, z));
    }
    if (theme.graves) {
      // Small graveyards among the trees: rows of stones and crosses, a
      // lantern at each corner; lanterns on posts along the edges.
      for (int g = 0; g < static_cast<int>(L() / 110); ++g) {
        float sd = side(), z0 = scenery.Range(0.0f, L()), x0 = sd * (hw + scenery.Range(4.0f, 9.0f));
        for (int r = 0; r < 3; ++r)
          for (int c = 0; c < 4; ++c) {
            if (scenery.Value() < 0.2f) continue;
            float x = x0 + sd * static_cast<float>(r) * 2.6f, z = z0 + static_cast<float>(c) * 2.4f;
            Decor(scenery.Value() < 0.35f ? K::Cross : K::Tombstone, x, z, scenery.Range(0.8f, 1.2f),
                  scenery.Range(-12.0f, 12.0f) + (sd > 0 ? -90.0f : 90.0f), scenery.Range(0, 3));
          }
        Decor(K::Lantern, x0 - sd * 1.2f, z0 - 1.5f, 1, 0, 0);
        Light(x0 - sd * 1.2f, z0 - 1.5f);
      }
      for (float z = 40; z < L(); z += 64)
        for (int sd = -1; sd <= 1; sd += 2) {
          float x = static_cast<float>(sd) * (hw + 1.0f);
          // The right-hand posts sit half a spacing further on, so lanterns alternate: left at 40,
          // right at 72, left at 104.
          Decor(K::Lantern, x, z + (sd > 0 ? 32.0f : 0.0f), 1, 0, 0);
          Light(x, z + (sd > 0 ? 32.0f : 0.0f));
        }
    }
    if (theme.park)
      for (float z = 50; z < L(); z += scenery.Range(60.0f, 90.0f)) {
        float sd = side();
        Decor(K::FunBox, sd * (hw + scenery.Range(4.0f, 8.0f)), z, scenery.Range(3.0f, 6.0f), scenery.Range(-8.0f, 8.0f),
              scenery.Range(0, 4), 6);
        Decor(K::Banner, -sd * (hw + 1.5f), z + 20, 6, 0, scenery.Range(0, 4), 6);
      }
  }

  void Row(const CourseFeature& f, const std::string& prefab, bool arc, bool copyBelow) {
    const FeatureDefaults& d = Defaults(f);
    Row(f, prefab, Or(f.count, d.count), Or(f.spacing, d.spacing), Or(f.height, d.height), arc, copyBelow);
  }

  void Features() {
    // A kind not listed here is skipped. Clumps are the one feature that draws from rng, so adding
    // one also changes the forest and rocks.
    for (const CourseFeature& f : s.features) {
      if (f.kind == "kicker") Ramp(f, CourseLayout::RampKind::Kicker);
      else if (f.kind == "table") Ramp(f, CourseLayout::RampKind::Table);
      else if (f.kind == "rail") Grind(f, false);
      else if (f.kind == "ledge") Grind(f, true);
      else if (f.kind == "pickups") Row(f, s.pickupPrefab, false, true);
      else if (f.kind == "airPickups") Row(f, s.airPickupPrefab, true, true);
      else if (f.kind == "letters") Row(f, s.letterPrefab, false, true);
      else if (f.kind == "crate") Row(f, s.cratePrefab, 1, 0, Or(f.height, Defaults(f).height), false, true);
      else if (f.kind == "hint") Row(f, s.hintPrefab, 1, 0, Or(f.height, Defaults(f).height), false, false);
      else if (f.kind == "trees") Clump(f);
      else if (f.kind == "flags") Flags(f);
    }
  }
};

}  // namespace

// The pointer leads into this table, so writing through it changes the default, and it lasts as
// long as the table. An unknown kind gives null; case matters.
FeatureDefaults* FeatureDefaultTable::Find(const std::string& kind) {
  struct Entry {
    const char* kind;
    FeatureDefaults FeatureDefaultTable::*field;
  };
  static constexpr Entry kEntries[] = {
      {"kicker", &FeatureDefaultTable::kicker},   {"table", &FeatureDefaultTable::table},
      {"rail", &FeatureDefaultTable::rail},       {"ledge", &FeatureDefaultTable::ledge},
      {"pickups", &FeatureDefaultTable::pickups}, {"airPickups", &FeatureDefaultTable::airPickups},
      {"letters", &FeatureDefaultTable::letters}, {"crate", &FeatureDefaultTable::crate},
      {"hint", &FeatureDefaultTable::hint},       {"trees", &FeatureDefaultTable::trees},
      {"flags", &FeatureDefaultTable::flags},
  };
  for (const Entry& e : kEntries)
    if (kind == e.kind) return &(this->*e.field);
  return nullptr;
}

CourseLayout CourseLayout::Build(const CourseSettings& s, const CourseShape& shape, const CourseTheme& theme) {
  CourseLayout out;
  out.length = shape.loopLength();
  // A negative before or after counts as zero, so the stretch covers at least the one loop.
  out.zMin = -std::max(0.0f, s.before);
  out.zMax = out.length + std::max(0.0f, s.after);
  Builder b{s, shape, theme, out, CourseRandom(static_cast<uint64_t>(s.seed) * 2654435761u + 1u)};
  b.Markers();
  b.Features();
  b.Forest();
  b.Scatter();
  return out;
}

uint64_t CourseLayout::Digest() const {
  // FNV-1a over raw bytes: the order of the lists counts, and so does the last bit of a float.
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const void* p, size_t n) {
    const auto* c = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ c[i]) * 1099511628211ull;
  };
  auto v = [&](Vector3 a) { mix(&a, sizeof a); };
  v(rampA), v(rampB), v(dummyStart), v(moveTriggerCenter);
  // Hashing the whole struct works because its fields are all four bytes wide. A field of another
  // size could bring in padding bytes, whose values are not fixed.
  for (const auto& r : ramps) mix(&r, sizeof r);
  for (const auto& g : grinds) v(g.start), v(g.end);
  for (const auto& t : trees) v(t.base), mix(&t.height, sizeof t.height);
  for (const auto& d : decor) v(d.base);
  for (const auto& i : items) v(i.position), mix(i.prefab.data(), i.prefab.size());
  return h;
}

}  // namespace powderline
