// The snow: the terrain grid, its drawn chunks with their shading, and the
// kickers and tables. Props (rails, trees, decorations) are in
// CourseMeshesProps.cpp.
#include "course/CourseMeshes.h"

#include <cmath>

#include "platform/render/MeshBuilder.h"

namespace powderline {

using pl::Color;
using pl::MeshData;
using pl::Vector2;
using pl::Vector3;

namespace {

constexpr float kUvPerUnit = 1.0f / 7.0f;  // the snow texture repeats every 7 units

// The four arrays are read by one shared index, so they must grow together.
void AddVertex(MeshData& m, Vector3 p, Vector3 n, Vector2 uv, Color c) {
  m.vertices.push_back(p);
  m.normals.push_back(n);
  m.uv.push_back(uv);
  m.colors.push_back(c);
}

// Two triangles a-b-c, c-b-d, clockwise seen from the side `n` points to.
void AddQuad(MeshData& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  // Grid callers pass a and b side by side in +x, with c and d in the next row in +z; this index
  // order then faces up.
  m.indices.insert(m.indices.end(), {a, c, b, b, c, d});
}

// Height above the snow at distance s from the start edge. The take-off steepens as it goes:
// halfway along it has 0.325 of its height, and at the lip it climbs at 1.7 times the average
// slope.
float RampProfile(const CourseLayout::Ramp& r, float s) {
  auto takeoff = [](float h, float t) { return h * (0.3f * t + 0.7f * t * t); };
  if (r.kind == CourseLayout::RampKind::Kicker) return takeoff(r.height, s / r.length);
  // Run-up, flat and landing of a table: a length of 40 splits into 9, 17 and 14, a length of 20
  // into 6, 5 and 9. The two caps leave the flat at least a quarter of the length.
  float a = std::min(9.0f, r.length * 0.3f), c = std::min(14.0f, r.length * 0.45f), b = r.length - a - c;
  if (s < a) return takeoff(r.height, s / a);
  if (s < a + b) return r.height;
  // Clamped because BuildRamps samples a little past the end for its normals; the profile stays at
  // zero there.
  float t = (s - a - b) / c;
  return r.height * 0.5f * (1.0f + std::cos(pl::kPi * pl::Mathf::Clamp01(t)));
}

}  // namespace

// Returns a factor to multiply a surface colour by. The sums are not capped, so bright spots can
// go above 1.
pl::Color CourseLight::At(Vector3 n, float sunSeen, float lampPool) const {
  // The sky lights what faces up more than what faces sideways.
  float skyK = 0.72f + 0.28f * std::max(0.0f, n.y);
  // A face turned from the sun gets none of it rather than a negative amount, and sunSeen dims the
  // sun alone, so shadows keep their sky and lamp light.
  float sunK = std::max(0.0f, Vector3::Dot(n, toSun)) * sunSeen;
  return {sky.r * skyK + sun.r * sunK + lamp.r * lampPool, sky.g * skyK + sun.g * sunK + lamp.g * lampPool,
          sky.b * skyK + sun.b * sunK + lamp.b * lampPool, 1};
}

CourseMeshes::CourseMeshes(const CourseLayout& layout, const CourseShape& shape, const CourseTheme& theme,
                           const CourseLight& light)
    : layout_(layout), shape_(shape), theme_(theme), light_(light) {
  // The spare chunk makes room for the grid starting up to a row before zMin, which BuildGrid
  // settles later.
  int chunks = std::max(1, static_cast<int>(std::ceil((layout.zMax - layout.zMin) / kChunkLength)) + 1);
  chunks_.resize(static_cast<size_t>(chunks));
  int treeChunks = std::max(1, static_cast<int>(std::ceil((layout.zMax - layout.zMin) / kTreeChunkLength)) + 1);
  for (auto& band : trees_) band.resize(static_cast<size_t>(treeChunks));
  // Has to run first: it sets z0_, which the chunk lookups measure from, and the rows, columns and
  // heights that the terrain pieces read.
  BuildGrid();
  for (auto& level : terrain_) level.resize(static_cast<size_t>(rows_ / kTerrainRowsPerChunk + 1));
  BuildTerrainPieces();
  BuildRamps();
  BuildGrinds();
  BuildTrees();
  BuildDecor();
  BuildLift();
  BakeProps();
}

// Each lamp adds (1 - d²/r²)², which fades to zero without a visible rim. Halfway out that is
// 0.5625; three such lamps sum to 1.69 and are capped at 1.2. Distance is measured flat, ignoring
// height.
float CourseMeshes::LampPool(Vector3 p) const {
  if (theme_.lampLight <= 0) return 0;
  float pool = 0, r2 = theme_.lampLight * theme_.lampLight;
  for (const Vector3& l : layout_.lights) {
    float dx = p.x - l.x, dz = p.z - l.z;
    float d2 = dx * dx + dz * dz;
    if (d2 < r2) pool += (1 - d2 / r2) * (1 - d2 / r2);
  }
  return std::min(pool, 1.2f);
}

// Clamped, so a piece that begins before the grid or past its end goes into the first or last
// chunk.
int CourseMeshes::ChunkOf(float z) const {
  int c = static_cast<int>(std::floor((z - z0_) / kChunkLength));
  return pl::Mathf::Clamp(c, 0, static_cast<int>(chunks_.size()) - 1);
}

MeshData& CourseMeshes::Out(Surface s, float z) { return chunks_[static_cast<size_t>(ChunkOf(z))][s]; }

MeshData& CourseMeshes::OutTree(TreeBand band, Surface s, float z) {
  auto& chunks = trees_[band];
  int c = pl::Mathf::Clamp(static_cast<int>(std::floor((z - z0_) / kTreeChunkLength)), 0,
                           static_cast<int>(chunks.size()) - 1);
  return chunks[static_cast<size_t>(c)][s];
}

void CourseMeshes::BuildGrid() {
  // Rows: a whole number per loop, starting a whole number of rows above "RampA".
  float L = layout_.length;
  // A whole number of rows per loop puts z and z + L both on rows, so the ground past the seam has
  // the same vertices as the start. A loop of 1000 with a step of 1.5 gives 667 rows of about
  // 1.499.
  dz_ = L / std::max(1.0f, std::round(L / kRowStep));
  // Keeps a row exactly at z = 0. The small 1e-4 absorbs rounding, so 40.00001 rows do not become
  // 41.
  z0_ = -std::ceil(-layout_.zMin / dz_ - 1e-4f) * dz_;
  // Counts lines of vertices, one more than the gaps: 10.2 steps round up to 11 gaps, hence 12
  // rows.
  rows_ = static_cast<int>(std::ceil((layout_.zMax - z0_) / dz_ - 1e-4f)) + 1;

  // Columns: fine across the rideable width, coarser up the walls.
  float hw = shape_.halfWidth(), outer = shape_.outerHalfWidth();
  int inner = std::max(2, static_cast<int>(std::round(2 * hw / kInnerColumn)));
  // Up the walls: kWallColumn apart for the first forty units, twice that
  // beyond, where the ground is only seen from afar.
  std::vector<float> wall;
  float nearRun = std::min(outer - hw, CourseShape::kWallRun);
  int nearCols = std::max(1, static_cast<int>(std::round(nearRun / kWallColumn)));
  for (int i = 1; i <= nearCols; ++i) wall.push_back(nearRun * static_cast<float>(i) / static_cast<float>(nearCols));
  if (outer - hw > nearRun + 1) {
    int farCols = std::max(1, static_cast<int>(std::round((outer - hw - nearRun) / (2 * kWallColumn))));
    for (int i = 1; i <= farCols; ++i)
      wall.push_back(nearRun + (outer - hw - nearRun) * static_cast<float>(i) / static_cast<float>(farCols));
  }
  // The left wall is added outermost first, so xs_ rises throughout. The wall offsets leave out 0,
  // so the columns at the edges of the rideable width appear once; a repeated x would make the
  // slope below divide by zero.
  for (size_t i = wall.size(); i > 0; --i) xs_.push_back(-hw - wall[i - 1]);
  for (int i = 0; i <= inner; ++i) xs_.push_back(-hw + 2 * hw * static_cast<float>(i) / static_cast<float>(inner));
  for (float u : wall) xs_.push_back(hw + u);

  const size_t cols = xs_.size();
  // Stored row by row as j * cols + i; shade_ and shadow_ share that index.
  heights_.resize(static_cast<size_t>(rows_) * cols);
  shade_.assign(heights_.size(), 0.0f);
  shadow_.assign(heights_.size(), 0.0f);
  for (int j = 0; j < rows_; ++j) {
    float z = z0_ + static_cast<float>(j) * dz_;
    for (size_t i = 0; i < cols; ++i) heights_[static_cast<size_t>(j) * cols + i] = shape_.Height(xs_[i], z);
  }
  // The collider: the same vertices, up to kColliderWall up each wall.
  size_t c0 = 0, c1 = cols - 1;
  while (c0 + 1 < cols && xs_[c0] < -hw - kColliderWall - 1e-3f) ++c0;
  while (c1 > c0 && xs_[c1] > hw + kColliderWall + 1e-3f) --c1;
  // c0 and c1 are the outermost columns within kColliderWall; the 1e-3 above keeps a column lying
  // right on the limit.
  const size_t span = c1 - c0 + 1;
  collider_.vertices.reserve(static_cast<size_t>(rows_) * span);
  for (int j = 0; j < rows_; ++j)
    for (size_t i = c0; i <= c1; ++i)
      collider_.vertices.push_back({xs_[i], heights_[static_cast<size_t>(j) * cols + i], z0_ + static_cast<float>(j) * dz_});
  for (int j = 0; j + 1 < rows_; ++j)
    for (size_t i = 0; i + 1 < span; ++i) {
      // Collider vertices are numbered by its own narrower row, so the stride is span, not cols.
      auto a = static_cast<uint32_t>(static_cast<size_t>(j) * span + i);
      auto c = static_cast<uint32_t>(a + span);
      AddQuad(collider_, a, a + 1, c, c + 1);
    }

  // Shade under and around the trees: darker snow where the forest stands.
  for (const CourseLayout::Tree& t : layout_.trees) {
    float radius = 0.35f * t.height;
    int j0 = static_cast<int>(std::floor((t.base.z - radius - z0_) / dz_));
    int j1 = static_cast<int>(std::ceil((t.base.z + radius - z0_) / dz_));
    for (int j = std::max(0, j0); j <= std::min(rows_ - 1, j1); ++j)
      for (size_t i = 0; i < cols; ++i) {
        float dx = xs_[i] - t.base.x;
        if (std::abs(dx) > radius) continue;
        float dzr = z0_ + static_cast<float>(j) * dz_ - t.base.z;
        float d = std::sqrt(dx * dx + dzr * dzr) / radius;
        if (d < 1) {
          float& s = shade_[static_cast<size_t>(j) * cols + i];
          // Adds 0.4 at the trunk, fading to nothing at the radius. Neighbouring trees add up
          // until the cap at 1, so dense forest gets darker.
          s = std::min(1.0f, s + 0.4f * (1 - d));
        }
      }
  }
  // Each tree's shadow, cast away from the sun as a long soft ellipse.
  Vector3 flat{-light_.toSun.x, 0, -light_.toSun.z};
  float flatLen = flat.magnitude();
  // A sun straight overhead gives no direction to cast along, and one at or under the horizon
  // would make the division below blow up, so neither casts shadows.
  if (flatLen > 1e-3f && light_.toSun.y > 0.05f) {
    flat = flat / flatLen;
    float reach = std::min(2.5f, flatLen / light_.toSun.y);  // shadow length per unit of height
    for (const CourseLayout::Tree& t : layout_.trees) {
      // With the sun at 45 degrees, reach is 1: a tree 10 tall gets a length of 8 and a half width
      // of 2.8, centred 4 away from its foot.
      float len = t.height * reach * 0.8f, across = std::max(0.9f, 0.28f * t.height);
      Vector3 c = t.base + flat * (len * 0.5f);
      float r = len * 0.5f + across;
      int j0 = static_cast<int>(std::floor((c.z - r - z0_) / dz_));
      int j1 = static_cast<int>(std::ceil((c.z + r - z0_) / dz_));
      for (int j = std::max(0, j0); j <= std::min(rows_ - 1, j1); ++j)
        for (size_t i = 0; i < cols; ++i) {
          float dx = xs_[i] - c.x;
          if (std::abs(dx) > r) continue;
          float dzr = z0_ + static_cast<float>(j) * dz_ - c.z;
          // Scaled by the half axes, so d below reaches 1 at the ellipse's rim. In the example the
          // long half axis is 5.4, within the 6.8 searched.
          float along = (dx * flat.x + dzr * flat.z) / (len * 0.5f + 0.5f * across);
          float side = (dx * flat.z - dzr * flat.x) / across;
          float d = along * along + side * side;
          if (d < 1) {
            float& s = shadow_[static_cast<size_t>(j) * cols + i];
            s = std::min(1.0f, s + 0.8f * (1 - d));
          }
        }
    }
  }
}

void CourseMeshes::BuildTerrainPieces() {
  const size_t cols = xs_.size();
  auto H = [&](int j, size_t i) { return heights_[static_cast<size_t>(j) * cols + i]; };
  // The shaded colour of every grid vertex of rows j0..j1, worked out once
  // for all the levels of their chunk (a chunk at a time, so the whole
  // course's worth is never alive at once).
  std::vector<Vector3> normals;
  std::vector<Color> colours;
  int shadedFrom = 0;
  auto shadeRows = [&](int j0, int j1) {
    // Lookups into normals and colours subtract this row, so they hold only for the rows shaded
    // last.
    shadedFrom = j0;
    const size_t count = static_cast<size_t>(j1 - j0 + 1) * cols;
    normals.resize(count);
    colours.resize(count);
    for (int j = j0; j <= j1; ++j) {
      // Neighbours come from the whole grid, not the chunk, so the row two chunks share gets the
      // same normal in both and no seam shows. At the ends of the course the difference is
      // one-sided, which is why it divides by jp - jn.
      int jn = std::max(0, j - 1), jp = std::min(rows_ - 1, j + 1);
      for (size_t i = 0; i < cols; ++i) {
        size_t in = i > 0 ? i - 1 : i, ip = i + 1 < cols ? i + 1 : i;
        float dhdx = (H(j, ip) - H(j, in)) / (xs_[ip] - xs_[in]);
        float dhdz = (H(jp, i) - H(jn, i)) / (static_cast<float>(jp - jn) * dz_);
        Vector3 n = Vector3{-dhdx, 1, -dhdz}.normalized();
        // Hollows and the forest floor take the shade colour; crests stay
        // bright. The curvature is measured against the mean slope.
        float around = 0.25f * (H(j, in) + H(j, ip) + H(jn, i) + H(jp, i));
        // Averaging neighbours on both sides cancels a steady slope and leaves the bend. A vertex
        // 0.1 below its neighbours gives 0.6, a crest gives 0.
        float hollow = pl::Mathf::Clamp01((around - H(j, i)) * 6.0f);
        float ax = std::abs(xs_[i]) - shape_.halfWidth();
        // A band of shade where the wall starts: none 2 units inside the edge, 0.25 at 6 units
        // beyond it, none again at 14.
        float wallFoot = ax > -2 && ax < 14 ? 0.25f * (1 - std::abs(ax - 6) / 8) : 0;
        size_t at = static_cast<size_t>(j) * cols + i;
        float k = pl::Mathf::Clamp01(hollow * 0.5f + wallFoot + shade_[at]);
        Color albedo = Color::Lerp(theme_.snow, theme_.snowShade, k);
        Vector3 p{xs_[i], H(j, i), z0_ + static_cast<float>(j) * dz_};
        const size_t local = static_cast<size_t>(j - j0) * cols + i;
        normals[local] = n;
        // Full shadow takes away 85% of the sun, so shaded snow never loses it entirely.
        colours[local] = albedo * light_.At(n, 1.0f - 0.85f * shadow_[at], LampPool(p));
      }
    }
  };
  // The columns each level keeps: every step-th, and the last.
  std::array<std::vector<size_t>, kTerrainLevels> keep;
  for (int level = 0; level < kTerrainLevels; ++level) {
    const size_t step = static_cast<size_t>(1) << level;
    // The last column is added when the step misses it, so the terrain is equally wide at each
    // level: 10 columns at step 4 keep 0, 4, 8 and 9.
    for (size_t i = 0; i < cols; i += step) keep[level].push_back(i);
    if (keep[level].back() != cols - 1) keep[level].push_back(cols - 1);
  }
  // How far the finest edge of a row strays from the coarsest one at each
  // column: the skirts hang that far, so no chunk's edge ever shows a gap
  // where it meets a neighbour drawn at another level.
  auto straying = [&](int j) {
    std::vector<float> d(cols, 0.0f);
    const std::vector<size_t>& coarse = keep[kTerrainLevels - 1];
    for (size_t c = 0; c + 1 < coarse.size(); ++c) {
      size_t a = coarse[c], b = coarse[c + 1];
      // The worst gap between two coarse columns counts for the whole stretch between them; a
      // column shared by two stretches takes the larger.
      float worst = 0;
      for (size_t i = a; i <= b; ++i) {
        float t = (xs_[i] - xs_[a]) / std::max(1e-4f, xs_[b] - xs_[a]);
        worst = std::max(worst, std::abs(H(j, i) - (H(j, a) + (H(j, b) - H(j, a)) * t)));
      }
      for (size_t i = a; i <= b; ++i) d[i] = std::max(d[i], worst);
    }
    return d;
  };

  const int rowsPerChunk = kTerrainRowsPerChunk;
  for (int j0 = 0; j0 + 1 < rows_; j0 += rowsPerChunk) {
    // The last row of a chunk is the first of the next, so neighbours meet; the final chunk may be
    // shorter.
    int j1 = std::min(rows_ - 1, j0 + rowsPerChunk);
    const std::vector<float> dropFirst = straying(j0), dropLast = straying(j1);
    shadeRows(j0, j1);
    for (int level = 0; level < kTerrainLevels; ++level) {
      const int step = 1 << level;
      std::vector<int> rows;
      for (int j = j0; j < j1; j += step) rows.push_back(j);
      // Whatever the step, each level ends on j1, or it would stop short of the next chunk.
      rows.push_back(j1);
      const std::vector<size_t>& columns = keep[level];
      MeshData& m = terrain_[level][static_cast<size_t>(j0 / rowsPerChunk)];
      const auto stride = static_cast<uint32_t>(columns.size());
      auto base = static_cast<uint32_t>(m.vertices.size());
      for (int j : rows) {
        float z = z0_ + static_cast<float>(j) * dz_;
        for (size_t i : columns) {
          size_t at = static_cast<size_t>(j - shadedFrom) * cols + i;
          // Texture coordinates come from world x and z, so the pattern runs on across chunks and
          // levels.
          AddVertex(m, {xs_[i], H(j, i), z}, normals[at], {xs_[i] * kUvPerUnit, z * kUvPerUnit}, colours[at]);
        }
      }
      for (uint32_t r = 0; r + 1 < rows.size(); ++r)
        for (uint32_t c = 0; c + 1 < stride; ++c) {
          uint32_t a = base + r * stride + c;
          AddQuad(m, a, a + 1, a + stride, a + stride + 1);
        }
      // The skirts: a strip down from the chunk's first and last rows, faced
      // both ways (they are seen from either side of the seam).
      for (int edge = 0; edge < 2; ++edge) {
        const int j = edge == 0 ? j0 : j1;
        const std::vector<float>& drop = edge == 0 ? dropFirst : dropLast;
        const uint32_t top = base + (edge == 0 ? 0 : static_cast<uint32_t>(rows.size() - 1) * stride);
        const auto low = static_cast<uint32_t>(m.vertices.size());
        float z = z0_ + static_cast<float>(j) * dz_;
        for (size_t i : columns) {
          size_t at = static_cast<size_t>(j - shadedFrom) * cols + i;
          // Skirt vertices reuse the edge's normals and colours so the strip blends in with the
          // snow above; the extra 0.25 makes it overlap even where the row does not stray.
          AddVertex(m, {xs_[i], H(j, i) - drop[i] - 0.25f, z}, normals[at], {xs_[i] * kUvPerUnit, z * kUvPerUnit},
                    colours[at]);
        }
        for (uint32_t c = 0; c + 1 < stride; ++c) {
          AddQuad(m, top + c, top + c + 1, low + c, low + c + 1);
          AddQuad(m, top + c + 1, top + c, low + c + 1, low + c);
        }
      }
    }
  }
}

void CourseMeshes::BuildRamps() {
  const Color lip{0.25f, 0.45f, 0.95f, 1};
  for (const CourseLayout::Ramp& r : layout_.ramps) {
    // Built apart from its chunk, because the winding pass below must touch this ramp's triangles
    // alone and the finished mesh is also kept by itself.
    MeshData m;
    float yaw = r.yaw * pl::kDeg2Rad;
    Vector3 along{std::sin(yaw), 0, std::cos(yaw)}, right{std::cos(yaw), 0, -std::sin(yaw)};
    auto at = [&](float u, float s) { return Vector3{r.x, 0, r.z} + right * u + along * s; };
    // The ramp's surface starts a hair below the snow so its front edge is
    // buried: the board slides onto it without meeting an edge.
    auto top = [&](float u, float s) {
      Vector3 p = at(u, s);
      p.y = shape_.Height(p.x, p.z) + RampProfile(r, s) - 0.03f;
      return p;
    };
    const int across = 4;
    int alongN = r.kind == CourseLayout::RampKind::Kicker ? 14 : 30;
    std::vector<float> ss;
    for (int k = 0; k <= alongN; ++k) ss.push_back(r.length * static_cast<float>(k) / static_cast<float>(alongN));
    // An extra cut just before the lip confines the paint to the last 0.35; otherwise the blue
    // would blend across the whole last step. The cuts stay in order while a step is longer than
    // that, so for kickers over 4.9 long.
    if (r.kind == CourseLayout::RampKind::Kicker) ss.insert(ss.end() - 1, r.length - 0.35f);
    // Top surface.
    for (size_t k = 0; k < ss.size(); ++k)
      for (int a = 0; a <= across; ++a) {
        float u = r.width * (static_cast<float>(a) / across - 0.5f);
        float e = 0.05f;
        Vector3 p = top(u, ss[k]);
        // The normal comes from sampling the finished surface 0.05 to each side, so it takes in
        // the snow's relief as well as the profile.
        Vector3 du = top(u + e, ss[k]) - top(u - e, ss[k]);
        Vector3 ds = top(u, ss[k] + e) - top(u, ss[k] - e);
        Vector3 n = Vector3::Cross(ds, du).normalized();
        if (n.y < 0) n = -n;
        bool paint = r.kind == CourseLayout::RampKind::Kicker && k + 1 == ss.size();
        Color albedo = paint ? lip : theme_.snow;
        AddVertex(m, p, n, {p.x * kUvPerUnit, p.z * kUvPerUnit}, albedo * light_.At(n, 1, LampPool(p)));
      }
    const auto stride = static_cast<uint32_t>(across + 1);
    for (uint32_t k = 0; k + 1 < ss.size(); ++k)
      for (uint32_t a = 0; a < static_cast<uint32_t>(across); ++a) {
        uint32_t i0 = k * stride + a;
        // This order faces down; the winding pass at the end turns it to match the normals.
        AddQuad(m, i0 + stride, i0 + stride + 1, i0, i0 + 1);
      }
    // Side walls, and the kicker's face behind its lip, down into the snow.
    auto wall = [&](const std::vector<Vector3>& upper, Vector3 outward) {
      auto b = static_cast<uint32_t>(m.vertices.size());
      for (const Vector3& p : upper) {
        // The foot goes 0.3 under the snow so no gap shows along the ground. Upper and lower
        // vertices alternate, which is why the quads below step by two.
        Vector3 low{p.x, shape_.Height(p.x, p.z) - 0.3f, p.z};
        Color c = theme_.snowShade * light_.At(outward, 1);
        AddVertex(m, p, outward, {p.z * kUvPerUnit, 0}, c);
        AddVertex(m, low, outward, {p.z * kUvPerUnit, 0.2f}, c);
      }
      for (uint32_t k = 0; k + 1 < upper.size(); ++k) {
        uint32_t i0 = b + 2 * k;
        AddQuad(m, i0, i0 + 2, i0 + 1, i0 + 3);
      }
    };
    for (int side = -1; side <= 1; side += 2) {
      std::vector<Vector3> edge;
      for (float s : ss) edge.push_back(top(static_cast<float>(side) * r.width * 0.5f, s));
      wall(edge, right * static_cast<float>(side));
    }
    // A table comes back down to the snow at its end, so it needs no such wall.
    if (r.kind == CourseLayout::RampKind::Kicker) {
      std::vector<Vector3> back;
      for (int a = 0; a <= across; ++a) back.push_back(top(r.width * (static_cast<float>(a) / across - 0.5f), r.length));
      wall(back, along);
    }
    // Windings: each face towards its normal.
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
      uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
      Vector3 face = Vector3::Cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
      // Swapping two corners reverses a triangle. Comparing with the summed normals lets the code
      // above add quads without minding their order.
      if (Vector3::Dot(face, m.normals[a] + m.normals[b] + m.normals[c]) < 0) std::swap(m.indices[t + 1], m.indices[t + 2]);
    }
    // The whole ramp goes into the chunk of its start edge, even where it runs on into the next.
    MeshData& out = Out(Snow, r.z);
    pl::MeshBuilder::Append(out, m, pl::Matrix4x4::Identity());
    // One mesh per ramp, in the order of layout_.ramps. The move comes last, after the chunk has
    // been given its share.
    ramps_.push_back(std::move(m));
  }
}

// Moves the meshes out and empties the lists, so a second call returns nothing. Chunks without
// triangles are left out, and each piece keeps its chunk number.
std::vector<CourseMeshes::Piece> CourseMeshes::TakePieces() {
  std::vector<Piece> out;
  auto take = [&out](std::vector<std::array<MeshData, SurfaceCount>>& chunks, float from, float until) {
    for (size_t c = 0; c < chunks.size(); ++c)
      for (int s = 0; s < SurfaceCount; ++s)
        if (!chunks[c][static_cast<size_t>(s)].indices.empty())
          out.push_back({static_cast<Surface>(s), static_cast<int>(c), std::move(chunks[c][static_cast<size_t>(s)]), from, until});
    chunks.clear();
  };
  take(chunks_, 0, 0);
  for (int level = 0; level < kTerrainLevels; ++level) {
    // Each level starts where the one before ends, so there is no distance without terrain. With
    // bands at 80 and 200, three levels get 0 to 80, 80 to 200, and 200 on; an until of 0 marks no
    // far limit.
    const float from = level == 0 ? 0 : kTerrainBands[level - 1], until = level + 1 < kTerrainLevels ? kTerrainBands[level] : 0;
    for (size_t c = 0; c < terrain_[level].size(); ++c)
      if (!terrain_[level][c].indices.empty())
        out.push_back({Snow, static_cast<int>(c), std::move(terrain_[level][c]), from, until});
    terrain_[level].clear();
  }
  take(trees_[NearTrees], 0, kTreeDetailUntil);
  take(trees_[MidTrees], kTreeDetailUntil, kTreeFarFrom);
  take(trees_[FarTrees], kTreeFarFrom, 0);
  for (Piece& p : out) pl::MeshBuilder::DropDegenerate(p.mesh);
  return out;
}

}  // namespace powderline
