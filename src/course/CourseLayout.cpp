#include "course/CourseLayout.h"

#include <cmath>
#include <cstring>

#include "course/CourseRandom.h"

namespace powderline {

namespace {

using pl::Vector3;

// Feature defaults by kind.
float Or(float v, float fallback) { return v != 0.0f ? v : fallback; }
int Or(int v, int fallback) { return v != 0 ? v : fallback; }

Vector3 Along(float yawDeg) { return {std::sin(yawDeg * pl::kDeg2Rad), 0, std::cos(yawDeg * pl::kDeg2Rad)}; }

struct Builder {
  const CourseSettings& s;
  const CourseShape& shape;
  const CourseTheme& theme;
  CourseLayout& out;
  CourseRandom rng;

  float L() const { return out.length; }
  bool Inside(float z, float margin) const { return z + margin >= out.zMin && z - margin <= out.zMax; }
  // Every loop copy of a static piece at z that falls inside the built stretch.
  template <class F>
  void Copies(float z, float extent, F&& place) {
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
    float zt = L() - CourseLayout::kMoveTriggerLead;
    float reach = shape.halfWidth() + 20;
    out.moveTriggerCenter = {0, shape.Height(0, zt) + 15, zt};
    out.moveTriggerSize = {reach * 2, 60, 2};
    out.dummyStart = shape.Surface(0, s.startZ) + Vector3{0, CourseLayout::kRiderRest, 0};
  }

  void Ramp(const CourseFeature& f, CourseLayout::RampKind kind) {
    bool table = kind == CourseLayout::RampKind::Table;
    CourseLayout::Ramp r{kind, f.x, f.z, Or(f.width, table ? 9.0f : 7.0f), Or(f.length, table ? 30.0f : 10.0f),
                         Or(f.height, table ? 1.3f : 1.0f), f.angle};
    Copies(f.z, r.length, [&](float dz) {
      CourseLayout::Ramp c = r;
      c.z += dz;
      out.ramps.push_back(c);
    });
  }

  void Grind(const CourseFeature& f, bool ledge) {
    float len = Or(f.length, ledge ? 14.0f : 16.0f);
    float top = Or(f.height, ledge ? 0.7f : 0.6f);
    Vector3 dir = Along(f.angle);
    float x1 = f.x + dir.x * len, z1 = f.z + dir.z * len;
    Vector3 p0 = shape.Surface(f.x, f.z), p1 = shape.Surface(x1, z1);
    // Keep the straight rail clear of the snow along its whole length.
    float lift = top;
    for (int i = 1; i < 16; ++i) {
      float t = static_cast<float>(i) / 16.0f;
      Vector3 p = Vector3::Lerp(p0, p1, t);
      float snow = shape.Height(p.x, p.z);
      lift = std::max(lift, snow - p.y + 0.35f);
    }
    Vector3 up{0, lift - CourseLayout::kGrindLift, 0};
    CourseLayout::Grind g{ledge, p0 + up, p1 + up, Or(f.width, ledge ? 0.8f : 0.12f), lift};
    Copies(f.z, len, [&](float dz) {
      CourseLayout::Grind c = g;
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
      float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f;
      float h = arc ? 1.2f + (height - 1.2f) * (1.0f - (2 * t - 1) * (2 * t - 1)) : height;
      float x = f.x + dir.x * spacing * static_cast<float>(i), z = f.z + dir.z * spacing * static_cast<float>(i);
      Vector3 p = shape.Surface(x, z) + Vector3{0, h, 0};
      out.items.push_back({prefab, p, f.angle});
      if (copyBelow && z + L() <= out.zMax) out.items.push_back({prefab, p + Vector3{0, -L() * shape.tanSlope(), L()}, f.angle});
    }
  }

  void Clump(const CourseFeature& f) {
    int n = Or(f.count, 6);
    float radius = Or(f.width, 6.0f);
    for (int i = 0; i < n; ++i) {
      float a = rng.Range(0.0f, 2 * pl::kPi), r = radius * std::sqrt(rng.Value());
      AddTree(f.x + std::cos(a) * r, f.z + std::sin(a) * r, true);
    }
  }

  void Flags(const CourseFeature& f) {
    float half = Or(f.width, 12.0f) * 0.5f;
    Copies(f.z, 2, [&](float dz) {
      out.decor.push_back({CourseLayout::DecorKind::Flag, shape.Surface(f.x - half, f.z + dz), 1.0f, 0, 0});
      out.decor.push_back({CourseLayout::DecorKind::Flag, shape.Surface(f.x + half, f.z + dz), 1.0f, 0, 1});
    });
  }

  void AddTree(float x, float z, bool reachable) {
    float height = rng.Range(5.5f, 11.0f);
    float yaw = rng.Range(0.0f, 360.0f);
    int variant = rng.Range(0, 4);
    z = pl::Mathf::Repeat(z, L());
    Copies(z, 6, [&](float dz) {
      out.trees.push_back({shape.Surface(x, z + dz), height, yaw, variant, reachable});
    });
  }

  // The forest on both walls, thinning out uphill; the first rows stand on
  // the banks where a careless rider can reach them.
  void Forest() {
    float density = theme.forest * s.treeDensity;
    if (density <= 0) return;
    float inner = shape.halfWidth() - 1.5f, outer = shape.outerHalfWidth() - 2;
    float cell = std::sqrt(70.0f / density);
    for (int side = -1; side <= 1; side += 2)
      for (float z = 0; z < L(); z += cell)
        for (float u = inner; u < outer; u += cell) {
          float thin = 1.0f - 0.45f * (u - inner) / (outer - inner);
          if (rng.Value() > thin * 0.8f) continue;
          float x = static_cast<float>(side) * (u + rng.Range(0.0f, cell));
          AddTree(x, z + rng.Range(0.0f, cell), std::abs(x) < shape.halfWidth() + 12);
        }
  }

  void Scatter() {
    float inner = shape.halfWidth() + 2, outer = shape.outerHalfWidth() - 2;
    int rocks = static_cast<int>(theme.rocks * 2 * (outer - inner) * L() / 900.0f);
    for (int i = 0; i < rocks; ++i) {
      float x = (rng.Value() < 0.5f ? -1.0f : 1.0f) * rng.Range(inner, outer);
      float z = rng.Range(0.0f, L()), size = rng.Range(0.6f, 2.2f), yaw = rng.Range(0.0f, 360.0f);
      Copies(z, 3, [&](float dz) { out.decor.push_back({CourseLayout::DecorKind::Rock, shape.Surface(x, z + dz), size, yaw, 0}); });
    }
    float edge = shape.halfWidth() - 0.5f;
    for (float z = 24; z < L(); z += 48) {
      if (theme.flags)
        for (int side = -1; side <= 1; side += 2)
          Copies(z, 2, [&](float dz) {
            out.decor.push_back({CourseLayout::DecorKind::Flag, shape.Surface(side * edge, z + dz), 1.0f, 0, side > 0});
          });
      if (theme.lamps)
        for (int side = -1; side <= 1; side += 2)
          Copies(z, 2, [&](float dz) {
            out.decor.push_back({CourseLayout::DecorKind::Lamp, shape.Surface(side * (edge + 1.5f), z + dz), 1.0f, 0, 0});
          });
    }
    if (theme.gifts)
      for (int i = 0; i < static_cast<int>(L() / 20); ++i) {
        float x = (rng.Value() < 0.5f ? -1.0f : 1.0f) * rng.Range(shape.halfWidth() + 1, shape.halfWidth() + 10);
        float z = rng.Range(0.0f, L());
        int colour = rng.Range(0, 4);
        float size = rng.Range(0.6f, 1.1f), yaw = rng.Range(0.0f, 90.0f);
        Copies(z, 2, [&](float dz) { out.decor.push_back({CourseLayout::DecorKind::Gift, shape.Surface(x, z + dz), size, yaw, colour}); });
      }
  }

  void Features() {
    for (const CourseFeature& f : s.features) {
      if (f.kind == "kicker") Ramp(f, CourseLayout::RampKind::Kicker);
      else if (f.kind == "table") Ramp(f, CourseLayout::RampKind::Table);
      else if (f.kind == "rail") Grind(f, false);
      else if (f.kind == "ledge") Grind(f, true);
      else if (f.kind == "pickups") Row(f, s.pickupPrefab, Or(f.count, 5), Or(f.spacing, 7.0f), Or(f.height, 1.2f), false, true);
      else if (f.kind == "airPickups") Row(f, s.airPickupPrefab, Or(f.count, 4), Or(f.spacing, 9.0f), Or(f.height, 5.5f), true, true);
      else if (f.kind == "letters") Row(f, s.letterPrefab, Or(f.count, 1), Or(f.spacing, 10.0f), Or(f.height, 1.6f), false, true);
      else if (f.kind == "crate") Row(f, s.cratePrefab, 1, 0, Or(f.height, 1.0f), false, true);
      else if (f.kind == "hint") Row(f, s.hintPrefab, 1, 0, Or(f.height, 1.4f), false, false);
      else if (f.kind == "trees") Clump(f);
      else if (f.kind == "flags") Flags(f);
    }
  }
};

}  // namespace

CourseLayout CourseLayout::Build(const CourseSettings& s, const CourseShape& shape, const CourseTheme& theme) {
  CourseLayout out;
  out.length = shape.loopLength();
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
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const void* p, size_t n) {
    const auto* c = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ c[i]) * 1099511628211ull;
  };
  auto v = [&](Vector3 a) { mix(&a, sizeof a); };
  v(rampA), v(rampB), v(dummyStart), v(moveTriggerCenter);
  for (const auto& r : ramps) mix(&r, sizeof r);
  for (const auto& g : grinds) v(g.start), v(g.end);
  for (const auto& t : trees) v(t.base), mix(&t.height, sizeof t.height);
  for (const auto& d : decor) v(d.base);
  for (const auto& i : items) v(i.position), mix(i.prefab.data(), i.prefab.size());
  return h;
}

}  // namespace powderline
