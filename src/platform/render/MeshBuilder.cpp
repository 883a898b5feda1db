/*
 * Builds procedural shapes as indexed triangle lists and offers passes that merge, re-shade and
 * thin them. A builder adds vertices with outward normals, joins them by index in whichever order
 * is handy, and leaves the final winding to WindByNormals. Vertices are repeated wherever normals
 * or texture coordinates must differ at one position. Append, RecalculateNormals and
 * DropDegenerate work in place on mesh data the caller owns.
 */
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace pl {
namespace {

// Every builder writes outward normals first, then lets this pass wind each
// triangle clockwise seen from the side its normals face: with our
// left-handed cross product, Cross(b - a, c - a) points to the front.
void WindByNormals(MeshData& d) {
  for (size_t t = 0; t + 2 < d.indices.size(); t += 3) {
    uint32_t& ia = d.indices[t];
    uint32_t& ib = d.indices[t + 1];
    uint32_t& ic = d.indices[t + 2];
    const Vector3 face = Vector3::Cross(d.vertices[ib] - d.vertices[ia], d.vertices[ic] - d.vertices[ia]);
    const Vector3 ref = d.normals[ia] + d.normals[ib] + d.normals[ic];
    // Only the sign matters, so neither vector is normalised. A triangle without area gives zero
    // and keeps its order.
    if (Vector3::Dot(face, ref) < 0) std::swap(ib, ic);
  }
}

void AddVertex(MeshData& d, Vector3 p, Vector3 n, Vector2 uv) {
  d.vertices.push_back(p);
  d.normals.push_back(n);
  d.uv.push_back(uv);
}

// Quad from four vertices already added at `base` (in order around the quad).
void AddQuad(MeshData& d, uint32_t base) {
  // The two triangles share the diagonal from the first to the third corner: base 4 gives 4, 5, 6
  // and 4, 6, 7.
  d.indices.insert(d.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Rows of `cols + 1` vertices; quads between consecutive rows.
void AddGridIndices(MeshData& d, uint32_t base, int rows, int cols) {
  const uint32_t stride = static_cast<uint32_t>(cols + 1);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      // With base 0 and two columns the stride is 3, so row 1, column 0 has a = 3, b = 4, e = 6, f
      // = 7 and gives triangles 3, 6, 4 and 4, 6, 7.
      const uint32_t a = base + r * stride + c, b = a + 1, e = a + stride, f = e + 1;
      d.indices.insert(d.indices.end(), {a, e, b, b, e, f});
    }
}

// A disc of `segments` around a centre at height y facing `ny` (+1 up, -1 down).
void AddCap(MeshData& d, float radius, float y, float ny, int segments) {
  const auto centre = static_cast<uint32_t>(d.vertices.size());
  AddVertex(d, {0, y, 0}, {0, ny, 0}, {0.5f, 0.5f});
  // The rim's first point is added again at the end, so the index loop needs no wrap-around: with
  // 3 segments the last triangle is centre, centre + 3, centre + 4.
  for (int s = 0; s <= segments; ++s) {
    const float a = 2.0f * kPi * s / segments;
    const float x = std::sin(a), z = std::cos(a);
    AddVertex(d, {x * radius, y, z * radius}, {0, ny, 0}, {0.5f + 0.5f * x, 0.5f + 0.5f * z});
  }
  for (int s = 0; s < segments; ++s)
    d.indices.insert(d.indices.end(), {centre, centre + 1 + s, centre + 2 + s});
}

}  // namespace

MeshData MeshBuilder::Box(Vector3 size) {
  MeshData d;
  const Vector3 h = size * 0.5f;
  // Each face: normal, and two axes spanning it.
  const Vector3 faces[6][3] = {
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
  };
  for (auto& f : faces) {
    const auto base = static_cast<uint32_t>(d.vertices.size());
    const Vector3 n = f[0], u = f[1], v = f[2];
    const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
      // Turns a 0..1 texture corner into a -1..1 position on the face. For size (2, 4, 6) the +x
      // face's first corner is (1, -1, -1) scaled by the half size (1, 2, 3), which is (1, -2,
      // -3).
      const float su = uvs[i].x * 2 - 1, sv = uvs[i].y * 2 - 1;
      AddVertex(d, Vector3::Scale(n + u * su + v * sv, h), n, uvs[i]);
    }
    AddQuad(d, base);
  }
  WindByNormals(d);
  return d;
}

MeshData MeshBuilder::Sphere(float radius, int segments, int rings) {
  segments = std::max(3, segments);
  rings = std::max(2, rings);
  MeshData d;
  for (int r = 0; r <= rings; ++r) {
    const float theta = kPi * r / rings;
    // The last column lies on the first but has u = 1 instead of 0; sharing it would squeeze the
    // whole texture backwards into the last column of quads.
    for (int s = 0; s <= segments; ++s) {
      const float phi = 2.0f * kPi * s / segments;
      const Vector3 n{std::sin(theta) * std::sin(phi), std::cos(theta), std::sin(theta) * std::cos(phi)};
      AddVertex(d, n * radius, n, {static_cast<float>(s) / segments, 1.0f - static_cast<float>(r) / rings});
    }
  }
  AddGridIndices(d, 0, rings, segments);
  WindByNormals(d);
  return d;
}

MeshData MeshBuilder::Capsule(float radius, float height, int segments, int rings) {
  segments = std::max(3, segments);
  const int half = std::max(1, rings / 2);
  // Half the straight part's length: radius 0.5 and height 2 give 0.5, so the top pole sits at y =
  // 1. A height below the diameter gives 0 and leaves a plain sphere of the given radius.
  const float cyl = std::max(0.0f, height * 0.5f - radius);
  MeshData d;
  // Rows from the top pole down: the top hemisphere's rows (raised), then the
  // bottom's (lowered); the two equator rows make the cylinder between.
  int rows = 0;
  for (int part = 0; part < 2; ++part) {
    for (int r = 0; r <= half; ++r) {
      // Part 0 sweeps from the pole to the equator, part 1 from the equator to the other pole.
      // With half = 4 that makes 10 rows, rows 4 and 5 both at 90 degrees but lifted to opposite
      // ends.
      const float theta = kPi * 0.5f * (part * half + r) / half;
      const float lift = part == 0 ? cyl : -cyl;
      for (int s = 0; s <= segments; ++s) {
        const float phi = 2.0f * kPi * s / segments;
        const Vector3 n{std::sin(theta) * std::sin(phi), std::cos(theta), std::sin(theta) * std::cos(phi)};
        const Vector3 p = n * radius + Vector3{0, lift, 0};
        AddVertex(d, p, n, {static_cast<float>(s) / segments, 0.5f + p.y / std::max(height, 1e-4f)});
      }
      ++rows;
    }
  }
  AddGridIndices(d, 0, rows - 1, segments);
  WindByNormals(d);
  return d;
}

MeshData MeshBuilder::Cylinder(float radius, float height, int segments) {
  segments = std::max(3, segments);
  MeshData d;
  const float h = height * 0.5f;
  for (int row = 0; row < 2; ++row)
    for (int s = 0; s <= segments; ++s) {
      const float a = 2.0f * kPi * s / segments;
      const Vector3 n{std::sin(a), 0, std::cos(a)};
      AddVertex(d, n * radius + Vector3{0, row == 0 ? h : -h, 0}, n,
                {static_cast<float>(s) / segments, row == 0 ? 1.0f : 0.0f});
    }
  // The sides take the first two rows of vertices, hence base 0. The caps add rim vertices of
  // their own, which keeps the edge hard.
  AddGridIndices(d, 0, 1, segments);
  AddCap(d, radius, h, 1, segments);
  AddCap(d, radius, -h, -1, segments);
  WindByNormals(d);
  return d;
}

MeshData MeshBuilder::Cone(float radius, float height, int segments) {
  segments = std::max(3, segments);
  MeshData d;
  const float h = height * 0.5f;
  // The normal's y part before normalising. Radius 0.5 and height 1 give 0.5: at angle 0 the
  // normal (0, 0.5, 1) is then perpendicular to the side line (0, -1, 0.5).
  const float slope = radius / std::max(height, 1e-4f);
  // One tip vertex per segment, so each side strip keeps its own normal.
  for (int row = 0; row < 2; ++row)
    for (int s = 0; s <= segments; ++s) {
      // The tip's angle lies half a step on, so its normal points along the middle of its segment.
      const float a = 2.0f * kPi * (s + (row == 0 ? 0.5f : 0.0f)) / segments;
      const Vector3 n = Vector3{std::sin(a), slope, std::cos(a)}.normalized();
      const Vector3 p = row == 0 ? Vector3{0, h, 0} : Vector3{std::sin(a) * radius, -h, std::cos(a) * radius};
      AddVertex(d, p, n, {static_cast<float>(s) / segments, row == 0 ? 1.0f : 0.0f});
    }
  const uint32_t stride = static_cast<uint32_t>(segments + 1);
  for (int s = 0; s < segments; ++s) d.indices.insert(d.indices.end(), {static_cast<uint32_t>(s), stride + s, stride + s + 1});
  AddCap(d, radius, -h, -1, segments);
  WindByNormals(d);
  return d;
}

MeshData MeshBuilder::Wedge(Vector3 size) {
  MeshData d;
  // The height isn't halved, because the base rests on y = 0 rather than the shape being centred.
  const float x = size.x * 0.5f, y = size.y, z = size.z * 0.5f;
  auto quad = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 e, Vector3 n) {
    const auto base = static_cast<uint32_t>(d.vertices.size());
    AddVertex(d, a, n, {0, 0});
    AddVertex(d, b, n, {1, 0});
    AddVertex(d, c, n, {1, 1});
    AddVertex(d, e, n, {0, 1});
    AddQuad(d, base);
  };
  auto tri = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 n) {
    const auto base = static_cast<uint32_t>(d.vertices.size());
    AddVertex(d, a, n, {0, 0});
    AddVertex(d, b, n, {1, 0});
    AddVertex(d, c, n, {1, 1});
    d.indices.insert(d.indices.end(), {base, base + 1, base + 2});
  };
  quad({-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}, {0, -1, 0});                       // bottom
  quad({-x, 0, z}, {x, 0, z}, {x, y, z}, {-x, y, z}, {0, 0, 1});                           // back
  // The slope runs along (0, size.y, size.z), so swapping the two parts and negating one gives a
  // perpendicular that faces up and towards -z.
  quad({-x, 0, -z}, {x, 0, -z}, {x, y, z}, {-x, y, z}, Vector3{0, size.z, -size.y}.normalized());  // slope
  tri({x, 0, -z}, {x, 0, z}, {x, y, z}, {1, 0, 0});
  tri({-x, 0, -z}, {-x, 0, z}, {-x, y, z}, {-1, 0, 0});
  WindByNormals(d);
  return d;
}

MeshData MeshBuilder::Strip(const std::vector<Vector3>& path, float width, Vector3 up, float vPerUnit) {
  MeshData d;
  if (path.size() < 2) return d;
  float v = 0;
  for (size_t i = 0; i < path.size(); ++i) {
    // An inner point takes its direction from both neighbours, so the ribbon bends evenly there;
    // the first and last use their single segment.
    const Vector3 tangent = (path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1]).normalized();
    // `up` must not run along the path, or the cross product is zero and there is no sideways
    // direction.
    const Vector3 right = Vector3::Cross(up, tangent).normalized() * (width * 0.5f);
    // v grows with the distance covered, not the point count, so uneven spacing doesn't stretch
    // the texture: 2 units at vPerUnit 0.5 add 1.
    if (i > 0) v += Vector3::Distance(path[i], path[i - 1]) * vPerUnit;
    AddVertex(d, path[i] - right, up, {0, v});
    AddVertex(d, path[i] + right, up, {1, v});
  }
  for (uint32_t i = 0; i + 1 < path.size(); ++i) {
    const uint32_t a = 2 * i;
    d.indices.insert(d.indices.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
  }
  WindByNormals(d);
  return d;
}

MeshData MeshBuilder::Grid(int cellsX, int cellsZ, Vector2 size, const std::vector<float>& heights, Vector2 uvScale) {
  cellsX = std::max(1, cellsX);
  cellsZ = std::max(1, cellsZ);
  MeshData d;
  const size_t count = static_cast<size_t>(cellsX + 1) * (cellsZ + 1);
  // An array with too few heights is ignored as a whole and the grid stays flat, so the lookup
  // below can't run past its end.
  const bool high = heights.size() >= count;
  for (int iz = 0; iz <= cellsZ; ++iz)
    for (int ix = 0; ix <= cellsX; ++ix) {
      const float fx = static_cast<float>(ix) / cellsX, fz = static_cast<float>(iz) / cellsZ;
      const float h = high ? heights[static_cast<size_t>(iz) * (cellsX + 1) + ix] : 0.0f;
      AddVertex(d, {(fx - 0.5f) * size.x, h, (fz - 0.5f) * size.y}, {0, 1, 0}, {fx * uvScale.x, fz * uvScale.y});
    }
  AddGridIndices(d, 0, cellsZ, cellsX);
  WindByNormals(d);  // against the up normals: clockwise from above
  // This must follow the winding pass, since it takes each normal's side from the triangle's
  // order.
  if (high) RecalculateNormals(d);
  return d;
}

void MeshBuilder::Append(MeshData& dst, const MeshData& src, const Matrix4x4& m) {
  const auto base = static_cast<uint32_t>(dst.vertices.size());
  const size_t n = src.vertices.size();
  // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2 turns
  // normal (1, 1, 0) into (0.5, 1, 0) and the surface direction (1, -1, 0) into (2, -1, 0), still
  // at right angles. The matrix must be invertible.
  const Matrix4x4 normalMatrix = m.inverse().transpose();
  const bool anyColors = !dst.colors.empty() || !src.colors.empty();
  // Brings the optional arrays level with the vertices already there; otherwise the values pushed
  // below would land on the wrong vertices.
  dst.normals.resize(base, Vector3::up());
  dst.uv.resize(base);
  if (anyColors) dst.colors.resize(base, Color::white());
  for (size_t i = 0; i < n; ++i) {
    dst.vertices.push_back(m.MultiplyPoint3x4(src.vertices[i]));
    dst.normals.push_back(i < src.normals.size() ? normalMatrix.MultiplyVector(src.normals[i]).normalized()
                                                 : Vector3::up());
    dst.uv.push_back(i < src.uv.size() ? src.uv[i] : Vector2{});
    if (anyColors) dst.colors.push_back(i < src.colors.size() ? src.colors[i] : Color::white());
  }
  // A mirroring matrix turns the winding round.
  const Vector3 c0{m.at(0, 0), m.at(1, 0), m.at(2, 0)}, c1{m.at(0, 1), m.at(1, 1), m.at(2, 1)},
      c2{m.at(0, 2), m.at(1, 2), m.at(2, 2)};
  // The sign of the determinant of the upper 3x3 part. Scale (-1, 1, 1) gives -1, so triangle 0,
  // 1, 2 is appended as 0, 2, 1.
  const bool mirrored = Vector3::Dot(Vector3::Cross(c0, c1), c2) < 0;
  // `src` must not be `dst` itself: this loop runs to the source's size, which would then grow
  // with each pass.
  for (size_t t = 0; t + 2 < src.indices.size(); t += 3) {
    dst.indices.push_back(base + src.indices[t]);
    dst.indices.push_back(base + src.indices[t + (mirrored ? 2 : 1)]);
    dst.indices.push_back(base + src.indices[t + (mirrored ? 1 : 2)]);
  }
}

// Triangles blend only where they share an index; vertices repeated at one position keep separate
// normals, and so a hard edge.
void MeshBuilder::RecalculateNormals(MeshData& d) {
  d.normals.assign(d.vertices.size(), Vector3{});
  for (size_t t = 0; t + 2 < d.indices.size(); t += 3) {
    const uint32_t a = d.indices[t], b = d.indices[t + 1], c = d.indices[t + 2];
    // Left unnormalised: its length is twice the triangle's area, which gives larger triangles
    // more weight in the sums.
    const Vector3 face = Vector3::Cross(d.vertices[b] - d.vertices[a], d.vertices[c] - d.vertices[a]);
    d.normals[a] += face;
    d.normals[b] += face;
    d.normals[c] += face;
  }
  // A vertex with no triangle, or whose faces cancel out, has no direction to normalise and gets
  // up instead.
  for (auto& n : d.normals) n = n.sqrMagnitude() > 0 ? n.normalized() : Vector3::up();
}

void MeshBuilder::DropDegenerate(MeshData& d) {
  size_t kept = 0;
  for (size_t t = 0; t + 2 < d.indices.size(); t += 3) {
    const Vector3& a = d.vertices[d.indices[t]];
    const Vector3& b = d.vertices[d.indices[t + 1]];
    const Vector3& c = d.vertices[d.indices[t + 2]];
    // Compares the squared length, so the limit is a cross product of 1e-6, or an area of 5e-7.
    if (Vector3::Cross(b - a, c - a).sqrMagnitude() <= 1e-12f) continue;
    // Writing never overtakes reading, as `kept` is at most t. If the second of three triangles
    // goes, the third moves from slots 6..8 to 3..5. Vertices stay put, so the kept indices remain
    // valid.
    for (size_t k = 0; k < 3; ++k) d.indices[kept++] = d.indices[t + k];
  }
  d.indices.resize(kept);
}

}  // namespace pl
