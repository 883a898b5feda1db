#pragma once
// Turns a course layout into triangle meshes, in world space:
//  - the snow surface as a grid over the whole built stretch (its collider
//    is one mesh; what is drawn is cut into chunks down the fall line so the
//    far chunks are culled and fogged);
//  - kickers and tables, each its own mesh (drawn with the snow, and each a
//    "Track" collider);
//  - everything drawn merges into one mesh per surface and chunk, so a
//    course frame costs a handful of draw calls;
//  - the trees beside the course come three times, in shorter chunks: in
//    full near the camera, as lighter trees of two cone tiers from
//    kTreeDetailUntil and as one tall cone from kTreeFarFrom (each chunk carries the distance
//    band it is drawn in), so the far forest costs a fraction of its
//    triangles and overdraw, and the short chunks behind the camera are
//    culled.
// The grid's rows fall a whole number of rows per loop, so the triangles
// under z and under z + loopLength are the same triangles one loop lower.
#include <array>
#include <vector>

#include "course/CourseLayout.h"
#include "course/CourseShape.h"
#include "course/CourseTheme.h"
#include "platform/core/MeshData.h"

namespace powderline {

// The light the course is baked in: the scene's sun (it never moves) and
// the sky's ambient light. The drawn course carries it in its vertex
// colours: sun side and shade side, the hollows, the shadows of the trees
// and the pools of light under the lamps.
struct CourseLight {
  pl::Vector3 toSun{0.42f, 0.5f, 0.76f};  // unit, towards the sun
  pl::Color sun{0.62f, 0.58f, 0.52f, 1};  // colour times intensity
  pl::Color sky{0.6f, 0.66f, 0.78f, 1};   // ambient
  pl::Color lamp{1.0f, 0.78f, 0.45f, 1};  // under lamps and lanterns

  // The light falling on a surface facing n at p, the sun seen `sunSeen` (0-1).
  pl::Color At(pl::Vector3 n, float sunSeen, float lampPool = 0) const;
};

class CourseMeshes {
 public:
  // Plain: untextured painted things (needles, rocks, stones, props).
  enum Surface { Snow, Plain, Bark, Metal, Wood, Cloth, Glow, SurfaceCount };
  struct Piece {
    Surface surface;
    int chunk;
    pl::MeshData mesh;
    // Distances (camera to the piece's centre, metres) it is drawn between;
    // drawUntil 0 = no far limit.
    float drawFrom = 0, drawUntil = 0;
  };

  static constexpr float kChunkLength = 128;  // world units of z per drawn chunk of ramps and props
  // The snow is drawn in shorter chunks at three levels of detail: every
  // grid vertex near the camera, every second row and column from
  // kTerrainBands[0], every fourth from kTerrainBands[1] (distances to the
  // chunk's centre, metres). Each chunk hangs skirts from its end rows so
  // neighbours at different levels meet without a gap.
  static constexpr int kTerrainLevels = 3;
  static constexpr int kTerrainRowsPerChunk = 16;  // a multiple of 1 << (kTerrainLevels - 1)
  static constexpr float kTerrainBands[kTerrainLevels - 1] = {70, 170};
  static constexpr float kTreeChunkLength = 32;  // z per chunk of trees beside the course
  static constexpr float kTreeDetailUntil = 70;  // full trees nearer than this, light ones beyond
  static constexpr float kTreeFarFrom = 160;     // and one tier from here (a tree some 40 pixels tall)
  enum TreeBand { NearTrees, MidTrees, FarTrees, TreeBandCount };
  static constexpr float kRowStep = 2.5f;     // about this far between grid rows
  static constexpr float kInnerColumn = 2.0f; // grid spacing across the rideable width
  static constexpr float kWallColumn = 4.0f;  // and up the walls
  // The collider stops this far up each wall: no rider gets higher (the
  // trees on the banks wipe it out first), and Bullet's set-up time grows
  // with every triangle.
  static constexpr float kColliderWall = 20.0f;

  CourseMeshes(const CourseLayout& layout, const CourseShape& shape, const CourseTheme& theme,
               const CourseLight& light = {});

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
  void BuildLift();
  void BakeProps();
  float LampPool(pl::Vector3 p) const;
  pl::MeshData& Out(Surface s, float z);
  // The mesh of surface s at z of one band's trees.
  pl::MeshData& OutTree(TreeBand band, Surface s, float z);
  int ChunkOf(float z) const;

  const CourseLayout& layout_;
  const CourseShape& shape_;
  const CourseTheme& theme_;
  CourseLight light_;
  float dz_ = kRowStep, z0_ = 0;
  std::vector<float> xs_;
  int rows_ = 0;
  std::vector<float> heights_;   // rows_ x xs_.size()
  std::vector<float> shade_;     // 0 = open snow, 1 = deep shade
  std::vector<float> shadow_;    // 0 = in the sun, 1 = in a tree's shadow
  pl::MeshData collider_;
  std::vector<pl::MeshData> ramps_;
  std::vector<std::array<pl::MeshData, SurfaceCount>> chunks_;
  std::array<std::vector<std::array<pl::MeshData, SurfaceCount>>, TreeBandCount> trees_;
  std::array<std::vector<pl::MeshData>, kTerrainLevels> terrain_;
};

}  // namespace powderline
