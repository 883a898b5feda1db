#pragma once
// Draws the mesh of the MeshFilter on the same object with its material(s).
// Scene data: {"type": "MeshRenderer", "material": {...}, "static": false}.
// Static renderers (scenery that never moves) are merged by material into a
// few large meshes, so a course costs a handful of draw calls.
#include "platform/render/Renderer.h"

namespace pl {

class Mesh;
class MeshFilter;

class MeshRenderer : public Renderer {
 public:
  // Set in scene data; moving a static object after its first frame is not
  // supported (it stays where it was merged). Changing its material merges
  // the statics again.
  bool isStatic = false;

  // The mesh drawn (from the MeshFilter), or null.
  const Mesh* mesh() const;
  Bounds worldBounds() const override;
  void Configure(ComponentData& data) override;

 protected:
  bool HasContent() const override;
  void MaterialChanged() override;
};

}  // namespace pl
