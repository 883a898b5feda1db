// The course generator: the same settings give the same course, and the
// course loop lands the rider on identical ground with its speed kept.
#include "course/CourseGenerator.h"

#include "course/CourseFixture.h"
#include "course/CourseMeshes.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "rider/Boarder.h"
#include "rider/TunnelGuard.h"

namespace coursetest {
namespace {

using powderline::CourseGenerator;
using powderline::CourseLayout;
using powderline::CourseSettings;

// Feature values are filled in by position, so the zeros in the pickups entry are there to reach
// its eighth value. Changing the order of the fields changes this course.
CourseSettings Small(int seed) {
  CourseSettings s;
  s.seed = seed;
  s.loopLength = 300;
  s.after = 120;
  s.features = {{"kicker", 60}, {"rail", 120, 8}, {"pickups", 150, 0, 0, 0, 0, 0, 3}, {"trees", 200, -14}};
  return s;
}

// Joins the vertices of every collider on an object named "Track", in the order the search finds
// them. Comparing two results therefore checks the order of the pieces as well as their shape.
std::vector<pl::Vector3> TrackVertices() {
  std::vector<pl::Vector3> all;
  for (pl::MeshCollider* c : pl::FindObjectsOfType<pl::MeshCollider>())
    if (c->gameObject().name == "Track") all.insert(all.end(), c->sharedMesh()->vertices.begin(), c->sharedMesh()->vertices.end());
  return all;
}

TEST(CourseLayoutTest, SameSeedSameCourseAndAnotherSeedAnother) {
  // Settings, shape and theme are made anew on each call, so equal digests come from two separate
  // builds.
  auto digest = [](int seed) {
    CourseSettings s = Small(seed);
    powderline::CourseShape shape(s);
    return CourseLayout::Build(s, shape, powderline::CourseTheme::Named(s.theme)).Digest();
  };
  EXPECT_EQ(digest(7), digest(7));
  EXPECT_NE(digest(7), digest(8));
}

TEST(CourseSceneTest, LoadingTheSceneTwiceBuildsTheSameGroundAndMarkers) {
  // Results go out through the parameters because gtest's ASSERT macros need a function returning
  // void. The runtime is local, so the second load starts in a new one.
  auto build = [](std::vector<pl::Vector3>& track, std::vector<pl::Vector3>& marks) {
    pltest::TestRuntime rt;
    ASSERT_TRUE(rt.runtime.scenes().LoadSceneNow("mission01")) << rt.runtime.scenes().lastError();
    track = TrackVertices();
    for (const char* n : {"RampA", "RampB", "MoveTrigger", "DummyStart"}) marks.push_back(rt.Find(n)->transform().position());
    for (pl::GameObject* g : {rt.Find("RailGrind"), rt.Find("PineTree"), rt.Find("Pickup")}) {
      ASSERT_NE(g, nullptr);
      marks.push_back(g->transform().position());
    }
  };
  std::vector<pl::Vector3> trackA, trackB, marksA, marksB;
  build(trackA, marksA);
  build(trackB, marksB);
  // A failed ASSERT inside build only leaves build. Without this check two empty tracks would
  // compare as equal.
  ASSERT_GT(trackA.size(), 1000u);
  EXPECT_EQ(trackA, trackB);
  EXPECT_EQ(marksA, marksB);
}

class CourseLoopTest : public CourseFixture {
 protected:
  // The base SetUp comes first because it creates the control, which is kept across scene loads.
  // The course scene is loaded directly rather than through Load, so player stays null here.
  void SetUp() override {
    CourseFixture::SetUp();
    control->steerOnly = false;
    ASSERT_TRUE(rt.runtime.scenes().LoadSceneNow("mission01")) << rt.runtime.scenes().lastError();
    gen = pl::FindObjectOfType<CourseGenerator>();
    ASSERT_NE(gen, nullptr);
    // What one lap adds to a position: the loop length in z and the course's drop in y.
    offset = rt.Find("RampB")->transform().position() - rt.Find("RampA")->transform().position();
  }
  // The snow under (x, z): point and normal, seen by a ray from high above.
  bool Ground(float x, float z, float y, pl::RaycastHit& hit) {
    // The ray starts 60 above y and is 200 long, so it finds ground down to 140 below y. Callers
    // only need a rough height.
    return pl::Physics::Raycast({x, y + 60, z}, pl::Vector3::down(), 200, pl::LayerMask::AllBut({2, 9}), hit);
  }
  CourseGenerator* gen = nullptr;
  pl::Vector3 offset;
};

TEST_F(CourseLoopTest, GroundPastTheTriggerIsTheStartGroundOneLoopDown) {
  const float L = gen->settings.loopLength;
  EXPECT_NEAR(offset.z, L, 1e-3f);
  pl::Vector3 trigger = rt.Find("MoveTrigger")->transform().position();
  EXPECT_LT(trigger.z, L);
  // Samples both sides of the seam, from about 40 units before the loop's end to 40 past it, each
  // against the point one loop earlier. The fall line drops about a quarter unit per unit of z,
  // which gives the ray its rough height: -75 at z 300.
  for (float z = L - 39.63f; z < L + 40; z += 3.3f)
    for (float x = -20; x <= 20; x += 4.7f) {
      pl::RaycastHit below, above;
      ASSERT_TRUE(Ground(x, z, -z * 0.25f, below));
      ASSERT_TRUE(Ground(x, z - L, -(z - L) * 0.25f, above));
      EXPECT_NEAR(below.point.y - above.point.y, offset.y, 0.01f) << "x " << x << " z " << z;
      // Matching heights are not enough: a different slope would change how the board meets the
      // snow after the move.
      EXPECT_NEAR(pl::Vector3::Angle(below.normal, above.normal), 0, 0.05f) << "x " << x << " z " << z;
    }
}

TEST_F(CourseLoopTest, RiderPassingTheTriggerCarriesOnAtTheSameHeightAndSpeed) {
  auto* rider = pl::FindObjectOfType<powderline::Boarder>();
  ASSERT_NE(rider, nullptr);
  rt.Frames(2);
  const float L = gen->settings.loopLength;
  pl::RaycastHit hit;
  float z0 = L - 40;
  ASSERT_TRUE(Ground(0, z0, -z0 * 0.25f, hit));
  pl::Vector3 start = hit.point + pl::Vector3{0, 0.9f, 0};
  rider->body()->setPosition(start);
  // The guard's remembered position moves with the body, so that placing the rider by hand leaves
  // no gap between the two.
  if (auto* guard = rider->gameObject().GetComponent<powderline::TunnelGuard>()) guard->previousPosition = start;
  // 14 degrees down is nearly the slope of a quarter (atan 0.25 is 14.04), so the rider starts out
  // along the snow, not into it or off it.
  rider->body()->setVelocity(pl::Quaternion::Euler(14, 0, 0) * pl::Vector3::forward() * 30);
  float lastZ = 0, lastSpeed = 0, lastClearance = 0;
  bool looped = false;
  // 200 frames at 30 units a second cover almost 100 units, well over the 40 left to the loop's
  // end.
  for (int frame = 0; frame < 200 && !looped; ++frame) {
    rt.Frames(1);
    pl::Vector3 p = rider->transform().position();
    float speed = rider->body()->velocity().magnitude();
    ASSERT_TRUE(Ground(p.x, p.z, p.y, hit));
    float clearance = p.y - hit.point.y;
    // Riding covers about half a unit a frame, so falling back by more than half a loop can only
    // be the move. The first frame has no earlier values to compare with.
    if (frame > 0 && p.z < lastZ - L / 2) {
      looped = true;
      // Adding L undoes the move; what remains is one frame's travel, 0.5 at speed 30.
      EXPECT_NEAR(p.z + L, lastZ + speed / 60.0f, 0.6f) << "moved back one loop, no more";
      EXPECT_NEAR(speed, lastSpeed, 1.0f);
      // Height above the snow is compared, since world height itself changes by the drop of a lap.
      EXPECT_NEAR(clearance, lastClearance, 0.1f);
      EXPECT_EQ(rider->mySurface, "Track");
    }
    // Stored after the check, so that the check sees the frame before.
    lastZ = p.z;
    lastSpeed = speed;
    lastClearance = clearance;
  }
  // A rider who stopped short would otherwise pass without one comparison.
  EXPECT_TRUE(looped);
}

}  // namespace
}  // namespace coursetest

namespace coursetest {
namespace {

// Once on the GPU the course's meshes drop their arrays; built again from
// the same settings, every one comes back exactly as it was.
TEST(CourseSceneTest, CourseMeshesDroppedAfterUploadComeBackTheSame) {
  pltest::TestRuntime rt;
  ASSERT_TRUE(rt.runtime.scenes().LoadSceneNow("mission01")) << rt.runtime.scenes().lastError();
  std::vector<std::shared_ptr<pl::Mesh>> meshes;
  for (pl::MeshFilter* f : pl::FindObjectsOfType<pl::MeshFilter>())
    if (f->gameObject().name == "CourseMesh") meshes.push_back(f->sharedMesh);
  ASSERT_GT(meshes.size(), 50u);
  std::vector<pl::MeshData> before;
  // These are copies, so they keep the arrays after the meshes have dropped theirs.
  for (const auto& m : meshes) before.push_back(m->data());
  for (const auto& m : meshes) m->Uploaded();  // what the GL backend says once they are on the GPU
  for (size_t i = 0; i < meshes.size(); ++i) {
    ASSERT_TRUE(meshes[i]->released()) << i;
    // The count has to be right while the arrays are gone, before data() is asked for them.
    EXPECT_EQ(meshes[i]->triangleCount(), static_cast<int>(before[i].indices.size() / 3));
  }
  // Back in reverse order, one twice: each is its own piece.
  for (size_t i = meshes.size(); i-- > 0;) {
    // Asking a released mesh for its data is what builds it again.
    const pl::MeshData& again = meshes[i]->data();
    EXPECT_EQ(again.vertices, before[i].vertices) << i;
    EXPECT_EQ(again.indices, before[i].indices) << i;
    EXPECT_EQ(again.colors, before[i].colors) << i;
    EXPECT_EQ(again.uv, before[i].uv) << i;
  }
  // Dropping a mesh that was already rebuilt once checks that the cycle can repeat.
  meshes[0]->Uploaded();
  EXPECT_EQ(meshes[0]->data().vertices, before[0].vertices);
}

}  // namespace
}  // namespace coursetest
