// Collider bounds and bodies sliding over triangle meshes.
#include <cmath>
#include <memory>

#include "platform/core/MeshData.h"
#include "platform/physics/PhysicsFixture.h"

namespace {

using phystest::PhysicsTest;
using pl::Vector3;

// Checks the world bounds of box colliders against values worked out by hand, then lets a sphere
// and a capsule slide down a slope cut into small triangles. For the bounds, a box is turned,
// scaled and moved off centre before they are read. For the slide, the mesh is generated, a rider
// is placed just above it, and physics is stepped while the highest speed and the highest upward
// speed are recorded. In both parts the name in each row becomes part of the test's name.
struct BoundsCase {
  const char* name;
  Vector3 euler;
  Vector3 scale;
  Vector3 center;
  Vector3 size;
  Vector3 worldCenter;  // object at (10, 0, 0)
  // Half the size along each world axis.
  Vector3 extents;
};

class BoxBoundsTest : public PhysicsTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(BoxBoundsTest, EncloseTheTurnedBox) {
  const BoundsCase& c = GetParam();
  auto* g = Object("Box", {10, 0, 0});
  g->transform().setEulerAngles(c.euler);
  g->transform().setLocalScale(c.scale);
  auto* box = Box(g, c.size);
  box->setCenter(c.center);
  // Read last, so the bounds have to reflect the turn, the scale and the centre set above.
  pl::Bounds b = box->bounds();
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(b.center[i], c.worldCenter[i], 1e-4f) << "axis " << i;
    EXPECT_NEAR(b.extents[i], c.extents[i], 1e-4f) << "axis " << i;
  }
}

// Half the width of a square with sides of 2 after a 45 degree turn: the root of 1 + 1, about
// 1.414.
const float kHalfDiagonal = std::sqrt(2.0f);

// In the off-centre row the scale makes the centre (2, 0, 0), the yaw of 90 turns it to (0, 0,
// -2), and the object's position brings it to (10, 0, -2). The scaled box is 2 wide, so its
// extents are 1.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxBoundsTest,
    ::testing::Values(BoundsCase{"Unturned", {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {1, 2, 4}, {10, 0, 0}, {0.5f, 1, 2}},
                      BoundsCase{"Yaw90", {0, 90, 0}, {1, 1, 1}, {0, 0, 0}, {1, 2, 4}, {10, 0, 0}, {2, 1, 0.5f}},
                      BoundsCase{"Yaw45", {0, 45, 0}, {1, 1, 1}, {0, 0, 0}, {2, 2, 2}, {10, 0, 0},
                                 {kHalfDiagonal, 1, kHalfDiagonal}},
                      BoundsCase{"Yaw90OffCentreScaled", {0, 90, 0}, {2, 2, 2}, {1, 0, 0}, {1, 1, 1}, {10, 0, -2},
                                 {1, 1, 1}},
                      BoundsCase{"Roll90", {0, 0, 90}, {1, 1, 1}, {0, 0, 0}, {1, 3, 1}, {10, 0, 0}, {1.5f, 0.5f, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

// A strip of ground 6 wide along +z, made of many small triangles (so a body
// crosses hundreds of internal edges): a 20 degree slope of `slopeLength`
// going down, then flat ground of `flatLength` at height 0.
std::shared_ptr<pl::MeshData> SlopeThenFlat(float slopeLength, float flatLength, float cell) {
  auto mesh = std::make_shared<pl::MeshData>();
  const float angle = 20.0f * pl::kDeg2Rad;
  // The length is measured along the slope: 10 gives a drop of about 3.42 and a run of about 9.40
  // along z.
  const float drop = slopeLength * std::sin(angle), run = slopeLength * std::cos(angle);
  auto heightAt = [&](float z) { return z < run ? drop * (1.0f - z / run) : 0.0f; };
  // The counts are cut down to whole cells. With a cell of 0.5 and 60 of flat ground there are 12
  // columns and 138 rows, so the strip ends at z = 69, slightly short of the full length.
  int cols = static_cast<int>(6.0f / cell), rows = static_cast<int>((run + flatLength) / cell);
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= cols; ++c) {
      // x runs from -3 to 3, so the strip is centred on the object, while z starts at 0 at the top
      // of the slope.
      float z = static_cast<float>(r) * cell, x = static_cast<float>(c) * cell - 3.0f;
      mesh->vertices.push_back({x, heightAt(z), z});
    }
  // The slope's foot lands on a row exactly when run is a multiple of cell;
  // otherwise one row of triangles bends, which is fine.
  auto at = [&](int r, int c) { return static_cast<uint32_t>(r * (cols + 1) + c); };
  // A grid has one more vertex than cells each way, hence the cols + 1 in the index. Each cell
  // becomes two triangles that share the diagonal from (r, c) to (r + 1, c + 1).
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      // Clockwise seen from above (the front).
      mesh->indices.insert(mesh->indices.end(), {at(r, c), at(r + 1, c), at(r + 1, c + 1)});
      mesh->indices.insert(mesh->indices.end(), {at(r, c), at(r + 1, c + 1), at(r, c + 1)});
    }
  return mesh;
}

enum class Shape { Sphere, Capsule };

struct SlideCase {
  const char* name;
  Shape shape;
  float bottom;  // from the object's origin down to the lowest point of its shape
};

class SlideTest : public PhysicsTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(SlideTest, SlidesDownTheSlopeWithoutHopsAndComesToRestOnTheFlat) {
  const SlideCase& c = GetParam();
  auto* ground = Object("Track", {0, 0, 0});
  auto* mesh = ground->AddComponent<pl::MeshCollider>();
  mesh->setFriction(0.1f);
  mesh->SetMesh(SlopeThenFlat(10.0f, 60.0f, 0.5f));

  const float startHeight = 10.0f * std::sin(20.0f * pl::kDeg2Rad);
  // At z = 0.6 the slope has already dropped by about 0.22, so the rider starts roughly 0.27 above
  // the surface and falls the last bit.
  auto* g = Object("Rider", {0, startHeight + c.bottom + 0.05f, 0.6f});
  pl::Collider* col = nullptr;
  if (c.shape == Shape::Sphere) {
    auto* s = g->AddComponent<pl::SphereCollider>();
    s->setRadius(0.5f);
    col = s;
  } else {
    auto* s = g->AddComponent<pl::CapsuleCollider>();
    s->setRadius(0.3f);
    // Half of this height is the 0.8 given for the capsule in the table. Change the two together,
    // or the start and rest heights no longer fit.
    s->setHeight(1.6f);
    col = s;
  }
  col->setFriction(0.1f);
  auto* rb = Body(g, true);
  // With rotation frozen the sphere has to slide instead of rolling, and the capsule cannot
  // topple.
  rb->setFreezeRotation(true);

  float highestRise = 0;
  float fastest = 0;
  // At 0.02 s a step this is 15 seconds, which has to cover both the slide and the stop.
  for (int i = 0; i < 750; ++i) {
    Steps(1);
    // Taken after every single step, because a kick from an edge may last only a moment and would
    // not show at the end.
    highestRise = std::max(highestRise, rb->velocity().y);
    fastest = std::max(fastest, rb->velocity().magnitude());
  }
  Vector3 p = g->transform().position();
  // Sliding at a friction of 0.1 under a gravity of 9.81 would give about 6.8 at the foot of the
  // slope, so 5 leaves some room.
  EXPECT_GT(fastest, 5.0f) << "it slid down";
  EXPECT_LT(highestRise, 0.3f) << "internal edges kicked it up";
  EXPECT_GT(p.z, 15.0f) << "it left the slope";
  EXPECT_LT(p.z, 60.0f) << "friction stopped it on the flat";
  EXPECT_NEAR(p.y, c.bottom, 0.05f) << "it rests on the flat ground";
  EXPECT_LT(rb->velocity().magnitude(), 0.05f);
  EXPECT_NEAR(p.x, 0.0f, 0.05f) << "it went straight";
}

INSTANTIATE_TEST_SUITE_P(Shapes, SlideTest,
                         ::testing::Values(SlideCase{"Sphere", Shape::Sphere, 0.5f},
                                           SlideCase{"Capsule", Shape::Capsule, 0.8f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
