// The shipped scenes load and hold what the rider, the pickups and the
// cameras look up by name.
#include "cameras/MenuCamera.h"
#include "cameras/ChaseCamera.h"
#include "course/CourseGenerator.h"
#include "course/Pickup.h"
#include "platform/render/TextMesh.h"
#include "game/MissionControl.h"
#include "support/TestRuntime.h"

namespace coursetest {
namespace {

// Loads scenes through the real scene loader and compares the objects in them with each other and
// with a table of expected values. Each row gives a course, its mission clock and whether its
// pickups carry letters; the parameterised test builds a fresh runtime for the row, so nothing
// carries over between courses. The title scene has a test of its own, because it is checked for a
// menu rider and camera instead of a course loop.
struct SceneCase {
  const char* scene;
  float clock;
  bool letters;
};

class CourseScenesTest : public ::testing::TestWithParam<SceneCase> {};

TEST_P(CourseScenesTest, CourseSceneHasItsLoopRiderCameraAndMission) {
  pltest::TestRuntime rt;
  ASSERT_TRUE(rt.runtime.scenes().LoadSceneNow(GetParam().scene)) << rt.runtime.scenes().lastError();
  auto* gen = pl::FindObjectOfType<powderline::CourseGenerator>();
  ASSERT_NE(gen, nullptr);
  for (const char* name : {"RampA", "RampB", "MoveTrigger", "DummyStart", "Track", "Player1", "RailGrind", "PineTree"})
    EXPECT_NE(rt.Find(name), nullptr) << name;
  // RampA and RampB lie one loop apart, so the step between them must match the generator's own
  // settings. The drop is the loop length times the tangent of the slope: at 45 degrees, 100 along
  // would mean 100 down.
  pl::Vector3 loop = rt.Find("RampB")->transform().position() - rt.Find("RampA")->transform().position();
  const auto& s = gen->settings;
  EXPECT_NEAR(loop.z, s.loopLength, 1e-3f);
  EXPECT_NEAR(loop.y, -s.loopLength * std::tan(s.slope * pl::kDeg2Rad), 1e-2f);
  auto* cam = pl::FindObjectOfType<powderline::ChaseCamera>();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->target.get(), rt.Find("Player1"));
  auto* mission = pl::FindObjectOfType<powderline::MissionControl>();
  ASSERT_NE(mission, nullptr);
  EXPECT_EQ(mission->clock, GetParam().clock);
  int letters = 0;
  for (auto* p : pl::FindObjectsOfType<powderline::Pickup>()) letters += p->gameObject().GetComponentInChildren<pl::TextMesh>(true) != nullptr;
  // This works both ways: a course marked false must have no pickup with a text mesh under it. The
  // next check lets a letter course hold more letters than its word needs, but not fewer.
  EXPECT_EQ(letters > 0, GetParam().letters);
  if (GetParam().letters) { EXPECT_GE(letters, static_cast<int>(mission->missionWord.size())); }
}

INSTANTIATE_TEST_SUITE_P(Scenes, CourseScenesTest,
                         ::testing::Values(SceneCase{"mission01", 90, false}, SceneCase{"mission02", 90, false},
                                           SceneCase{"mission03", 52, true}, SceneCase{"freeroam", 0, false}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST(TitleSceneTest, MenuRiderAndCameraWithFiveLookAtPoints) {
  pltest::TestRuntime rt;
  ASSERT_TRUE(rt.runtime.scenes().LoadSceneNow("title")) << rt.runtime.scenes().lastError();
  pl::GameObject* rider = rt.Find("MenuRider");
  ASSERT_NE(rider, nullptr);
  EXPECT_NE(rider->transform().Find("SnowBoarder"), nullptr);
  EXPECT_NE(rider->transform().Find("Board"), nullptr);
  auto* cam = pl::FindObjectOfType<powderline::MenuCamera>();
  ASSERT_NE(cam, nullptr);
  ASSERT_EQ(cam->targets.size(), 5u);
  for (auto& t : cam->targets) EXPECT_TRUE(t);
  EXPECT_NE(pl::FindObjectOfType<powderline::MissionControl>(), nullptr) << "the title's own mission definition stays";
}

}  // namespace
}  // namespace coursetest
