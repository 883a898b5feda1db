#pragma once
// Procedural shapes as MeshData, centred on the origin unless said otherwise,
// y up, normals pointing outwards, triangles clockwise seen from outside.
// Sizes are world units; segment counts are clamped to sensible minimums.
#include <vector>

#include "platform/core/MeshData.h"

namespace pl {

class MeshBuilder {
 public:
  // A box of `size`, 24 vertices (flat faces), 12 triangles.
  static MeshData Box(Vector3 size = Vector3::one());
  // A UV sphere: `segments` around, `rings` from pole to pole.
  static MeshData Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
  // A capsule along y: total height includes both hemispheres.
  static MeshData Capsule(float radius = 0.5f, float height = 2.0f, int segments = 16, int rings = 8);
  // A closed cylinder along y.
  static MeshData Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 24);
  // A closed cone along y, base at -height/2, tip at +height/2.
  static MeshData Cone(float radius = 0.5f, float height = 1.0f, int segments = 24);
  // A ramp: the base is size.x by size.z on y = 0, the slope rises towards +z
  // to size.y at the back face.
  static MeshData Wedge(Vector3 size = Vector3::one());
  // A flat ribbon of `width` along a path, facing `up` (one quad per segment).
  // The texture's v runs along the path in units of `vPerUnit` per world unit.
  static MeshData Strip(const std::vector<Vector3>& path, float width, Vector3 up = Vector3::up(),
                        float vPerUnit = 1.0f);
  // A grid on the xz plane of `cellsX` by `cellsZ` cells, `size` wide and deep,
  // centred on the origin; heights[(cellsZ + 1) x (cellsX + 1)] rows by z
  // (empty = flat). Normals from the heights; uv 0..uvScale.
  static MeshData Grid(int cellsX, int cellsZ, Vector2 size, const std::vector<float>& heights = {},
                       Vector2 uvScale = Vector2::one());

  // Appends `src` moved by `m` (normals turned with it) to `dst`.
  static void Append(MeshData& dst, const MeshData& src, const Matrix4x4& m);
  // Smooth normals from the triangles, area weighted.
  static void RecalculateNormals(MeshData& d);
  // Drops the triangles that cover no area (the apex of a cone, the poles of
  // a sphere): each would still cost the renderer its vertices and set-up.
  static void DropDegenerate(MeshData& d);
};

}  // namespace pl
