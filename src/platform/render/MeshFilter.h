#pragma once
// Holds the mesh that the object's MeshRenderer draws. In scene data it may
// build a procedural shape:
//   {"type": "MeshFilter", "shape": "box"|"sphere"|"capsule"|"cylinder"|"cone"|"wedge"|"grid",
//    "size": [x, y, z], "segments": 24, "rings": 16, "cells": [x, z], "uvScale": [u, v]}
// "size" is the box/wedge size, or (diameter, height, diameter) for the round
// shapes, or (width, -, depth) for the grid.
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

namespace pl {

class MeshFilter : public Component {
 public:
  // The shared mesh; several filters may hold the same one.
  std::shared_ptr<Mesh> sharedMesh;
  // This filter's mesh, created empty on first use when there is none.
  Mesh* mesh();
  void setMesh(std::shared_ptr<Mesh> m) { sharedMesh = std::move(m); }

  void Configure(ComponentData& data) override;

  // The procedural shapes scene data can name, cached so that equal shapes
  // share one mesh. Null for an unknown shape name.
  static std::shared_ptr<Mesh> Shape(const std::string& shape, Vector3 size, int segments = 24, int rings = 16,
                                     int cellsX = 8, int cellsZ = 8, Vector2 gridUV = {});
};

}  // namespace pl
