#pragma once
// Turns a course layout into triangle meshes, in world space:
//  - the snow surface as a grid over the whole built stretch (its collider
//    is one mesh; what is drawn is cut into chunks down the fall line so the
//    far chunks are culled and fogged);
//  - kickers and tables, each its own mesh (drawn with the snow, and each a
//    "Track" collider);
//  - everything drawn merges into one mesh per surface and chunk, so a
//    course frame costs a handful of draw calls.
// The grid's rows fall a whole number of rows per loop, so the triangles
// under z and under z + loopLength are the same triangles one loop lower.
#include <array>
#include <vector>

#include "course/CourseLayout.h"
#include "course/CourseShape.h"
#include "course/CourseTheme.h"
#include "platform/core/MeshData.h"

namespace powderline {

class CourseMeshes {
 public:
  enum Surface { Snow, Needles, Bark, Metal, Wood, Rock, Cloth, Glow, SurfaceCount };
  struct Piece {
    Surface surface;
    int chunk;
    pl::MeshData mesh;
  };

  static constexpr float kChunkLength = 128;  // world units of z per drawn chunk
  static constexpr float kRowStep = 2.5f;     // about this far between grid rows
  static constexpr float kInnerColumn = 2.0f; // grid spacing across the rideable width
  static constexpr float kWallColumn = 4.0f;  // and up the walls
  // The collider stops this far up each wall: no rider gets higher (the
  // trees on the banks wipe it out first), and Bullet's set-up time grows
  // with every triangle.
  static constexpr float kColliderWall = 20.0f;

  CourseMeshes(const CourseLayout& layout, const CourseShape& shape, const CourseTheme& theme);

  // The snow surface as one mesh (positions and triangles only).
  const pl::MeshData& terrainCollider() const { return collider_; }
  // One world-space mesh per ramp of the layout, in its order.
  const std::vector<pl::MeshData>& ramps() const { return ramps_; }
  // Everything drawn, by surface and chunk (empty meshes left out).
  std::vector<Piece> TakePieces();

  float rowStep() const { return dz_; }

 private:
  void BuildGrid();
  void BuildTerrainPieces();
  void BuildRamps();
  void BuildGrinds();
  void BuildTrees();
  void BuildDecor();
  pl::MeshData& Out(Surface s, float z);
  int ChunkOf(float z) const;

  const CourseLayout& layout_;
  const CourseShape& shape_;
  const CourseTheme& theme_;
  float dz_ = kRowStep, z0_ = 0;
  std::vector<float> xs_;
  int rows_ = 0;
  std::vector<float> heights_;   // rows_ x xs_.size()
  std::vector<float> shade_;     // 0 = open snow, 1 = deep shade
  pl::MeshData collider_;
  std::vector<pl::MeshData> ramps_;
  std::vector<std::array<pl::MeshData, SurfaceCount>> chunks_;
};

}  // namespace powderline
