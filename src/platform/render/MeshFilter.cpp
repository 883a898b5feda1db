/*
 * Gives an object its mesh, either a named shape from scene data or an empty one made on demand.
 * Configure passes the description to Shape, which returns a live mesh with the same parameters or
 * builds one through MeshBuilder. Filters with equal descriptions thus hold the same Mesh, and
 * editing it through one changes them all.
 */
#include "platform/render/MeshFilter.h"

#include <map>
#include <sstream>

#include "platform/core/SceneData.h"
#include "platform/render/MeshBuilder.h"

namespace pl {

Mesh* MeshFilter::mesh() {
  // A filter without a shape gets an empty mesh of its own, so the result is never null.
  if (!sharedMesh) sharedMesh = std::make_shared<Mesh>();
  return sharedMesh.get();
}

std::shared_ptr<Mesh> MeshFilter::Shape(const std::string& shape, Vector3 size, int segments, int rings, int cellsX,
                                        int cellsZ, Vector2 gridUV) {
  static std::map<std::string, std::weak_ptr<Mesh>> cache;
  // Grids tile their texture every 4 units unless told otherwise.
  if (gridUV.x <= 0 || gridUV.y <= 0) gridUV = {size.x / 4, size.z / 4};
  // Built after the tiling default is filled in, so an 8 by 8 grid without uvScale shares its mesh
  // with one that asks for [2, 2].
  std::ostringstream key;
  key << shape << '|' << size.x << ',' << size.y << ',' << size.z << '|' << segments << ',' << rings << ',' << cellsX
      << ',' << cellsZ << '|' << gridUV.x << ',' << gridUV.y;
  if (auto it = cache.find(key.str()); it != cache.end())
    if (auto m = it->second.lock()) return m;
  // Round shapes take size.x as their diameter and ignore size.z.
  const float r = size.x * 0.5f;
  MeshData d;
  if (shape == "box") d = MeshBuilder::Box(size);
  else if (shape == "sphere") d = MeshBuilder::Sphere(r, segments, rings);
  else if (shape == "capsule") d = MeshBuilder::Capsule(r, size.y, segments, rings);
  else if (shape == "cylinder") d = MeshBuilder::Cylinder(r, size.y, segments);
  else if (shape == "cone") d = MeshBuilder::Cone(r, size.y, segments);
  else if (shape == "wedge") d = MeshBuilder::Wedge(size);
  else if (shape == "grid") d = MeshBuilder::Grid(cellsX, cellsZ, {size.x, size.z}, {}, gridUV);
  else return nullptr;
  auto m = std::make_shared<Mesh>(std::move(d));
  cache[key.str()] = m;
  return m;
}

void MeshFilter::Configure(ComponentData& data) {
  std::string shape;
  data.Read("shape", shape);
  Vector3 size = Vector3::one();
  int segments = 24, rings = 16;
  std::vector<int> cells{8, 8};
  data.Read("size", size);
  data.Read("segments", segments);
  data.Read("rings", rings);
  data.Read("cells", cells);
  Vector2 uvScale;  // how often a grid repeats its texture; default every 4 units
  data.Read("uvScale", uvScale);
  // Without a shape sharedMesh is left alone, for code to assign or fill.
  if (shape.empty()) return;
  if (cells.size() != 2) data.Fail("cells", "expected [x, z]");
  sharedMesh = Shape(shape, size, segments, rings, cells[0], cells[1], uvScale);
  if (!sharedMesh)
    data.Fail("shape", "unknown shape '" + shape + "' (box, sphere, capsule, cylinder, cone, wedge, grid)");
}

}  // namespace pl
