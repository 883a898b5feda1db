/*
 * Finds the nearest ray hit on a triangle mesh without testing every triangle. The constructor
 * bins triangles into cells over x and z, stored as two flat arrays: offsets per cell and the
 * triangle numbers they point into. `Raycast` clips the ray to the mesh's box, walks the cells
 * under it and runs `HitTriangle` on their contents. Vertices and indices are referenced and not
 * copied, so they must outlive the grid and keep their values.
 */
#include "platform/physics/MeshRayGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pl {
namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();
}

MeshRayGrid::MeshRayGrid(const float* xyz, size_t vertexCount, const std::vector<int>& indices)
    : xyz_(xyz), indices_(indices) {
  // An empty mesh leaves `cellTris_` empty, which `Raycast` takes as nothing to hit.
  if (vertexCount == 0 || indices.empty()) return;
  lo_ = hi_ = {xyz[0], xyz[1], xyz[2]};
  for (size_t i = 0; i < vertexCount; ++i) {
    Vector3 v{xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2]};
    lo_ = Vector3::Min(lo_, v);
    hi_ = Vector3::Max(hi_, v);
  }
  // About two triangles per cell on a height field.
  size_t tris = indices.size() / 3;
  // The minimum width keeps the cell size above zero for a mesh that is flat in x or z.
  float w = std::max(hi_.x - lo_.x, 1e-3f), dz = std::max(hi_.z - lo_.z, 1e-3f);
  // A 100 by 50 mesh of 1000 triangles gives sqrt(5000 / 500) = 3.16, so 32 by 16 cells, each
  // 3.125 wide.
  float cell = std::sqrt(w * dz / std::max(1.0f, static_cast<float>(tris) * 0.5f));
  nx_ = std::clamp(static_cast<int>(std::ceil(w / cell)), 1, 2048);
  nz_ = std::clamp(static_cast<int>(std::ceil(dz / cell)), 1, 2048);
  cellX_ = w / static_cast<float>(nx_);
  cellZ_ = dz / static_cast<float>(nz_);
  // Uses the triangle's bounding rectangle, so a triangle may be listed in a cell it doesn't
  // cross. That costs a test but loses no hit.
  auto cellRange = [&](size_t t, int& x0, int& x1, int& z0, int& z1) {
    float minX = kInf, maxX = -kInf, minZ = kInf, maxZ = -kInf;
    for (int k = 0; k < 3; ++k) {
      const float* v = xyz + 3 * indices[3 * t + static_cast<size_t>(k)];
      minX = std::min(minX, v[0]);
      maxX = std::max(maxX, v[0]);
      minZ = std::min(minZ, v[2]);
      maxZ = std::max(maxZ, v[2]);
    }
    // A triangle that only touches a cell's far edge is left to the next
    // cell, which holds the neighbour sharing that edge.
    const float slack = 1e-5f;
    x0 = std::clamp(static_cast<int>((minX - lo_.x) / cellX_ + slack), 0, nx_ - 1);
    x1 = std::clamp(static_cast<int>((maxX - lo_.x) / cellX_ - slack), x0, nx_ - 1);
    z0 = std::clamp(static_cast<int>((minZ - lo_.z) / cellZ_ + slack), 0, nz_ - 1);
    z1 = std::clamp(static_cast<int>((maxZ - lo_.z) / cellZ_ - slack), z0, nz_ - 1);
  };
  // Counts go one slot late so that the running sum turns them into start offsets: counts 2, 0, 3
  // are stored as 0, 2, 0, 3 and become 0, 2, 2, 5.
  cellStart_.assign(static_cast<size_t>(nx_) * static_cast<size_t>(nz_) + 1, 0);
  int x0, x1, z0, z1;
  for (size_t t = 0; t < tris; ++t) {
    cellRange(t, x0, x1, z0, z1);
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) ++cellStart_[static_cast<size_t>(z * nx_ + x) + 1];
  }
  for (size_t i = 1; i < cellStart_.size(); ++i) cellStart_[i] += cellStart_[i - 1];
  cellTris_.resize(cellStart_.back());
  // Write positions per cell, kept apart so that `cellStart_` stays intact. The second pass must
  // visit the same cells as the first or the slots won't match.
  std::vector<uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
  for (size_t t = 0; t < tris; ++t) {
    cellRange(t, x0, x1, z0, z1);
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) cellTris_[fill[static_cast<size_t>(z * nx_ + x)]++] = static_cast<uint32_t>(t);
  }
}

// The Möller-Trumbore test. `t` counts in lengths of `d`, so it is a distance only for a unit
// direction, and it is written only on a hit.
bool MeshRayGrid::HitTriangle(int tri, Vector3 o, Vector3 d, float maxT, float& t) const {
  const float* a = xyz_ + 3 * indices_[3 * static_cast<size_t>(tri)];
  const float* b = xyz_ + 3 * indices_[3 * static_cast<size_t>(tri) + 1];
  const float* c = xyz_ + 3 * indices_[3 * static_cast<size_t>(tri) + 2];
  Vector3 v0{a[0], a[1], a[2]};
  Vector3 e1 = Vector3{b[0], b[1], b[2]} - v0, e2 = Vector3{c[0], c[1], c[2]} - v0;
  Vector3 p = Vector3::Cross(d, e2);
  float det = Vector3::Dot(e1, p);
  // The ray runs along the triangle's plane, or the triangle has no area.
  if (std::abs(det) < 1e-12f) return false;
  // Barycentric tests on the undivided values (both faces: mind the sign).
  float sign = det > 0 ? 1.0f : -1.0f, adet = det * sign;
  Vector3 s = o - v0;
  float u = Vector3::Dot(s, p) * sign;
  if (u < 0.0f || u > adet) return false;
  Vector3 q = Vector3::Cross(s, e1);
  float v = Vector3::Dot(d, q) * sign;
  if (v < 0.0f || u + v > adet) return false;
  float hit = Vector3::Dot(e2, q) * sign;
  if (hit < 0.0f || hit > maxT * adet) return false;
  t = hit / adet;
  return true;
}

bool MeshRayGrid::Raycast(Vector3 o, Vector3 d, float maxDistance, float& distance, Vector3& normal) const {
  if (cellTris_.empty()) return false;
  // Clip the ray to the mesh's box.
  float t0 = 0.0f, t1 = maxDistance;
  // Narrows t0..t1 to the part of the ray inside the box, one axis at a time. A ray parallel to an
  // axis can't be divided by its zero component, so it either starts between the two planes or
  // misses.
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) < 1e-12f) {
      if (o[i] < lo_[i] || o[i] > hi_[i]) return false;
      continue;
    }
    float inv = 1.0f / d[i];
    float a = (lo_[i] - o[i]) * inv, b = (hi_[i] - o[i]) * inv;
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  Vector3 start = o + d * t0;
  // Rounding can put the entry point just outside the box, hence the clamp.
  int ix = std::clamp(static_cast<int>((start.x - lo_.x) / cellX_), 0, nx_ - 1);
  int iz = std::clamp(static_cast<int>((start.z - lo_.z) / cellZ_), 0, nz_ - 1);
  int stepX = d.x > 0 ? 1 : -1, stepZ = d.z > 0 ? 1 : -1;
  // Ray distance to the next cell border on one axis. With cells of 2 from 0, an origin at 1 and
  // direction 0.5, it is (2 - 1) / 0.5 = 2, and each further cell adds 4. A parallel axis gives
  // infinity.
  auto boundaryT = [&](float dirComp, float origin, float base, float cell, int index, int step) {
    if (std::abs(dirComp) < 1e-12f) return kInf;
    float edge = base + cell * static_cast<float>(step > 0 ? index + 1 : index);
    return (edge - origin) / dirComp;
  };
  float tMaxX = boundaryT(d.x, o.x, lo_.x, cellX_, ix, stepX);
  float tMaxZ = boundaryT(d.z, o.z, lo_.z, cellZ_, iz, stepZ);
  float tDeltaX = std::abs(d.x) < 1e-12f ? kInf : cellX_ / std::abs(d.x);
  float tDeltaZ = std::abs(d.z) < 1e-12f ? kInf : cellZ_ / std::abs(d.z);
  float best = kInf;
  int bestTri = -1;
  for (;;) {
    size_t cell = static_cast<size_t>(iz * nx_ + ix);
    for (uint32_t k = cellStart_[cell]; k < cellStart_[cell + 1]; ++k) {
      float t;
      int tri = static_cast<int>(cellTris_[k]);
      if (HitTriangle(tri, o, d, std::min(best, maxDistance), t) && t < best) {
        best = t;
        bestTri = tri;
      }
    }
    float exitT = std::min(tMaxX, tMaxZ);
    // A triangle spans several cells, so its hit may lie beyond this one, where a later cell could
    // hold something nearer. Only a hit before the cell's exit is final.
    if (bestTri >= 0 && best <= exitT) break;
    if (exitT > t1) break;
    if (tMaxX < tMaxZ) {
      ix += stepX;
      tMaxX += tDeltaX;
    } else {
      iz += stepZ;
      tMaxZ += tDeltaZ;
    }
    if (ix < 0 || ix >= nx_ || iz < 0 || iz >= nz_) break;
  }
  if (bestTri < 0) return false;
  const float* a = xyz_ + 3 * indices_[3 * static_cast<size_t>(bestTri)];
  const float* b = xyz_ + 3 * indices_[3 * static_cast<size_t>(bestTri) + 1];
  const float* c = xyz_ + 3 * indices_[3 * static_cast<size_t>(bestTri) + 2];
  Vector3 v0{a[0], a[1], a[2]};
  // The winding decides this normal's sign, so it may point away from the ray's origin.
  Vector3 n = Vector3::Cross(Vector3{b[0], b[1], b[2]} - v0, Vector3{c[0], c[1], c[2]} - v0).normalized();
  // The face the ray came from.
  if (Vector3::Dot(n, d) > 0) n = -n;
  distance = best;
  normal = n;
  return true;
}

}  // namespace pl
