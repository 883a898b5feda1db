// Ray casts against layer masks, trigger volumes, meshes and the ray's length.
#include <memory>

#include "platform/core/MeshData.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsFixture.h"

namespace {

using phystest::PhysicsTest;
using pl::Vector3;

// Ground with its top at y = 0; a body on layer 9 floating above it at
// x = 0; a trigger volume "Pickup" over the ground at x = 10.
class RaycastTest : public PhysicsTest {
 protected:
  // The base SetUp runs first, then the scene is built, and the closing step runs the physics once
  // over the new colliders before a test casts its first ray.
  void SetUp() override {
    PhysicsTest::SetUp();
    // The slab is centred at y = -0.5 and 1 high, which puts its top at 0. It reaches x = 20, so
    // it also lies under the pickup at x = 10 and is what a ray finds there once the pickup is
    // gone.
    Box(Object("Track", {0, -0.5f, 0}), {40, 1, 40});
    auto* rider = Object("Player1", {0, 2, 0}, 9);
    // Centred at y = 2 and 1 high, the box has its top at 2.5, so a ray falling from y = 10
    // travels 7.5 to reach it.
    Box(rider, {1, 1, 1});
    Body(rider);
    // Centred at y = 1 and 2 high, its top is at 2, which is the distance of 8 expected from y =
    // 10.
    Box(Object("Pickup", {10, 1, 0}), {1, 2, 1}, true);
    Steps(1);
  }
};

// One downward ray and what it should find. When hit is empty the test returns before it reads
// distance, so the 0 in those rows is only a filler.
struct RayCase {
  const char* name;
  Vector3 origin;
  float maxDistance;
  int mask;
  const char* hit;  // "" for none
  float distance;
};

class RayMaskTest : public RaycastTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayMaskTest, FindsTheClosestColliderTheMaskAllows) {
  const RayCase& c = GetParam();
  pl::RaycastHit hit;
  bool found = pl::Physics::Raycast(c.origin, Vector3::down(), c.maxDistance, c.mask, hit);
  if (std::string(c.hit).empty()) {
    EXPECT_FALSE(found);
    return;
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(hit.gameObject->name, c.hit);
  EXPECT_EQ(&hit.collider->gameObject(), hit.gameObject);
  // Floats near 5000 lie about 0.0005 apart, so this tolerance still leaves room for the ray that
  // starts at that height.
  EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
  EXPECT_NEAR(hit.point.y, c.origin.y - c.distance, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
  // Only the player's object was given a Rigidbody; a hit on the ground or the pickup must report
  // none.
  EXPECT_EQ(hit.rigidbody != nullptr, std::string(c.hit) == "Player1");
}

const int kAll = pl::Physics::defaultRaycastLayers;
const int kNotRider = pl::LayerMask::AllBut({9});
const float kInf = pl::Mathf::Infinity;

// The ground is exactly 10 below most origins, so lengths of 9.9 and 10.01 bracket it from both
// sides. Masks decide what is in the way: with layer 9 left out the ray goes through the body at
// 7.5 and on to the ground at 10, and with mask 0 nothing can be hit.
INSTANTIATE_TEST_SUITE_P(
    Masks, RayMaskTest,
    ::testing::Values(RayCase{"AllLayersHitTheBody", {0, 10, 0}, 20, kAll, "Player1", 7.5f},
                      RayCase{"IgnoringLayer9PassesThroughToTheGround", {0, 10, 0}, 20, kNotRider, "Track", 10},
                      RayCase{"OnlyLayer9", {0, 10, 0}, 20, pl::LayerMask::GetMask({9}), "Player1", 7.5f},
                      RayCase{"NoLayers", {0, 10, 0}, 20, 0, "", 0},
                      RayCase{"TriggersAreSeen", {10, 10, 0}, 20, kNotRider, "Pickup", 8},
                      RayCase{"TooShort", {0, 10, 0}, 9.9f, kNotRider, "", 0},
                      RayCase{"JustLongEnough", {0, 10, 0}, 10.01f, kNotRider, "Track", 10},
                      RayCase{"Unlimited", {0, 10, 0}, kInf, kNotRider, "Track", 10},
                      RayCase{"UnlimitedFromFarAbove", {0, 5000, 0}, kInf, kNotRider, "Track", 5000}),
    [](const auto& info) { return std::string(info.param.name); });

// The ray falls at x = 0, while the pickup spans x = 9.5 to 10.5, so just two colliders lie on its
// path: the body at 7.5 and the ground at 10.
TEST_F(RaycastTest, RaycastAllListsEveryColliderNearestFirst) {
  auto hits = pl::Physics::RaycastAll({0, 10, 0}, Vector3::down(), kInf);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject->name, "Player1");
  EXPECT_EQ(hits[1].gameObject->name, "Track");
  EXPECT_LT(hits[0].distance, hits[1].distance);
}

TEST_F(RaycastTest, InactiveAndDestroyedObjectsAreNotHit) {
  pl::RaycastHit hit;
  Find("Pickup")->SetActive(false);
  // No frame runs between SetActive and this cast, so switching an object off must take effect for
  // rays at once.
  ASSERT_TRUE(pl::Physics::Raycast({10, 10, 0}, Vector3::down(), hit));
  EXPECT_EQ(hit.gameObject->name, "Track");
  pl::Destroy(Find("Player1"));  // goes at the end of the frame; already invisible to rays
  ASSERT_TRUE(pl::Physics::Raycast({0, 10, 0}, Vector3::down(), hit));
  EXPECT_EQ(hit.gameObject->name, "Track");
}

}  // namespace

namespace {

// A flat 8 x 8 grid of triangles in its own frame, placed at (100, 5, 0) and
// rolled 30 degrees: rays must meet the plane where the plane really is, from
// either side.
TEST_F(PhysicsTest, RaysMeetTurnedMeshesOnEitherFace) {
  // Nine by nine vertices, from -4 to 4 in x and z, with y = 0 in the mesh's own frame.
  auto mesh = std::make_shared<pl::MeshData>();
  for (int r = 0; r <= 8; ++r)
    for (int c = 0; c <= 8; ++c) mesh->vertices.push_back({static_cast<float>(c) - 4, 0, static_cast<float>(r) - 4});
  for (uint32_t r = 0; r < 8; ++r)
    for (uint32_t c = 0; c < 8; ++c) {
      // A row holds 9 vertices, so i + 1 is the next column and i + 9 the next row. Cell 0 gives
      // the triangles 0, 9, 10 and 0, 10, 1; both have the same winding, so the whole sheet has
      // one front face.
      uint32_t i = r * 9 + c;
      mesh->indices.insert(mesh->indices.end(), {i, i + 9, i + 10, i, i + 10, i + 1});
    }
  auto* g = Object("Ledge", {100, 5, 0});
  g->transform().setEulerAngles({0, 0, 30});
  g->AddComponent<pl::MeshCollider>()->SetMesh(mesh);
  Steps(1);
  Vector3 up = g->transform().up();
  struct Ray {
    float x, fromY, dirY;
  };
  for (Ray r : {Ray{100, 20, -1}, Ray{101.5f, 20, -1}, Ray{99, -20, 1}}) {
    pl::RaycastHit hit;
    ASSERT_TRUE(pl::Physics::Raycast({r.x, r.fromY, 0.3f}, {0, r.dirY, 0}, hit)) << r.x;
    // The plane passes through (100, 5) with normal up, so (x - 100) * up.x + (y - 5) * up.y = 0,
    // solved here for y. The roll is about z, so the ray's z of 0.3 plays no part. At x = 101.5
    // the surface is 1.5 * tan(30), about 0.87, away from y = 5.
    float expectY = 5 - (r.x - 100) * up.x / up.y;
    EXPECT_NEAR(hit.point.y, expectY, 1e-3f) << r.x;
    EXPECT_NEAR(hit.distance, std::abs(r.fromY - expectY), 1e-3f) << r.x;
    // The normal is expected on the side the ray comes from: the third ray rises from y = -20 and
    // must get -up, not the mesh's own up.
    Vector3 facing = r.dirY < 0 ? up : -up;
    EXPECT_NEAR(Vector3::Dot(hit.normal, facing), 1.0f, 1e-4f) << r.x;
    EXPECT_EQ(hit.gameObject, g);
    EXPECT_EQ(hit.rigidbody, nullptr);
  }
  // Rolled by 30 degrees, the half width of 4 covers only 4 * cos(30), about 3.46, along x. The
  // mesh therefore ends near x = 103.46.
  EXPECT_FALSE(pl::Physics::Raycast({106, 20, 0}, Vector3::down(), 50.0f)) << "past the mesh's edge";
}

}  // namespace
