// The scenery helpers: flip-book frames, tipping over, facing the camera,
// the flare that travels with the camera and the texture swap.
#include "course/AnimatedTexture.h"
#include "course/CourseFixture.h"
#include "course/RotateToGround.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"

namespace coursetest {
namespace {

using powderline::AnimatedTexture;

// Puts single scenery components into a small scene, runs a set number of frames and compares the
// resulting texture offset, rotation or position with values worked out by hand. The flip-book and
// tipping tests take their cases from tables, where each frame count is chosen to land on, before
// or well past a turning point. Loading already runs the first frame, so the counts in the tables
// come on top of that one. The camera tests depend on the place where the fixture puts the main
// camera.
struct FlipCase {
  const char* name;
  int frames;  // after the first frame, at 60 frames a second
  int index;
  pl::Vector2 offset;
};

class FlipBookTest : public CourseFixture, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(FlipBookTest, DefaultGridShowsTheFrameOfTheTimeSinceStart) {
  const FlipCase& c = GetParam();
  Load(R"({"name": "Flare", "components": [{"type": "MeshFilter", "shape": "box"},
           {"type": "MeshRenderer", "material": {"texture": "flare"}}, {"type": "AnimatedTexture"}]})");
  Frames(c.frames);
  auto* anim = pl::FindObjectOfType<AnimatedTexture>();
  EXPECT_EQ(anim->frameIndex(), c.index);
  pl::Material* m = anim->gameObject().GetComponent<pl::MeshRenderer>()->material();
  EXPECT_NEAR(m->mainTextureOffset.x, c.offset.x, 1e-5f);
  EXPECT_NEAR(m->mainTextureOffset.y, c.offset.y, 1e-5f);
  EXPECT_NEAR(m->mainTextureScale.x, 0.25f, 1e-6f);
  EXPECT_NEAR(m->mainTextureScale.y, 1.0f / 3, 1e-6f);
}

// The frame is the time times 24, wrapped at the grid's 12 cells: 15 frames are 0.25 seconds,
// which gives 6, and 28 frames give 11.2, cut to 11. Cells run left to right from the top row,
// while the offset counts up from the bottom, so cell 6, in column 2 of row 1, sits at (0.5, 1/3).
INSTANTIATE_TEST_SUITE_P(Grid4x3At24, FlipBookTest,
                         ::testing::Values(FlipCase{"FirstFrame", 0, 0, {0, 2.0f / 3}},
                                           FlipCase{"QuarterSecondIsFrame6", 15, 6, {0.5f, 1.0f / 3}},
                                           FlipCase{"HalfSecondWrapsToFrame0", 30, 0, {0, 2.0f / 3}},
                                           FlipCase{"LastFrameBottomRight", 28, 11, {0.75f, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TipCase {
  const char* name;
  float startPitch;
  int frames;
  float endPitch;
};

class TipOverTest : public CourseFixture, public ::testing::WithParamInterface<TipCase> {};

TEST_P(TipOverTest, TurnsAboutItsBaseAt90ADegreeSecondUntilFlat) {
  const TipCase& c = GetParam();
  Load(R"({"name": "Sign", "position": [2, 1, 5], "rotation": [)" + std::to_string(c.startPitch) +
       R"(, 0, 0], "components": [{"type": "RotateToGround"}]})");
  auto* tip = pl::FindObjectOfType<powderline::RotateToGround>();
  Frames(c.frames);
  pl::Vector3 e = tip->transform().eulerAngles();
  EXPECT_NEAR(e.x, c.endPitch, 0.01f);
  EXPECT_NEAR(e.y, 0, 0.01f) << "the heading is kept";
  EXPECT_EQ(tip->transform().position(), (pl::Vector3{2, 1, 5})) << "it turns about the point it stood on";
}

// At 60 frames a second each frame turns 1.5 degrees, so 29 frames plus the one from loading make
// 45. The 120 and 40 frames are more than the fall needs, which shows that it stops at 90 and does
// not run on. A pitch of 300 leans backwards and must not turn at all.
INSTANTIATE_TEST_SUITE_P(Pitches, TipOverTest,
                         ::testing::Values(TipCase{"UprightHalfway", 0, 29, 45},
                                           TipCase{"UprightComesToRestFlat", 0, 120, 90},
                                           TipCase{"TiltedForwardFinishesSooner", 60, 40, 90},
                                           TipCase{"TiltedBackStaysPut", 300, 60, 300}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CourseFixture, FacingTheCameraTurnsOnlyTheHeading) {
  Load(R"({"name": "Sprite", "position": [10, 0, 0], "rotation": [20, 0, 10], "components": [{"type": "AlwaysFaceCamera"}]},
          {"name": "Glow", "position": [0, 50, 100], "components": [{"type": "AnimatedTexture", "alwaysFaceCamera": true}]})");
  pl::Vector3 e = rt.Find("Sprite")->transform().eulerAngles();
  EXPECT_NEAR(e.x, 20, 0.01f);
  EXPECT_NEAR(e.z, 10, 0.01f);
  // The camera stands at (0, 3, -10): from (10, 0, 0) it lies towards -x and -z.
  float want = std::atan2(-10.0f, -10.0f) * pl::kRad2Deg + 360;
  // The arctangent gives -135 degrees, and adding 360 brings it to 225, as the angle read back is
  // expected in the positive range.
  EXPECT_NEAR(e.y, want, 0.01f);
  // The glow hangs 47 above the camera, so a full turn towards it would tilt the glow as well. A
  // pitch of 0 shows that only the heading follows.
  EXPECT_NEAR(rt.Find("Glow")->transform().eulerAngles().x, 0, 0.01f);
}

TEST_F(CourseFixture, FlareKeepsItsOffsetFromTheTravellingCamera) {
  Load(R"({"name": "SunFlare", "position": [100, 80, 300], "components": [{"type": "FlareTrackCamera"}]})");
  pl::GameObject* cam = rt.Find("Main Camera");
  cam->transform().setPosition({5, -40, 250});
  Frames(1);
  // From the camera's first place at (0, 3, -10) the flare is offset by (100, 77, 310). Added to
  // the new camera position this gives 5 + 100, -40 + 77 and 250 + 310.
  EXPECT_EQ(rt.Find("SunFlare")->transform().position(), (pl::Vector3{105, 37, 560}));
}

TEST_F(CourseFixture, ChangeTextureSwapsTheMainTextureOnRequest) {
  Load(R"({"name": "Board", "components": [{"type": "MeshFilter", "shape": "box"},
           {"type": "MeshRenderer", "material": {"texture": "board0"}}, {"type": "ChangeTexture"}]})");
  pl::GameObject* board = rt.Find("Board");
  // The message goes to the object by name, with the texture's name as its value, so renaming the
  // handler would break callers without a compile error.
  board->SendMessage("changeTexture", "board3");
  EXPECT_EQ(board->GetComponent<pl::MeshRenderer>()->material()->mainTexture, pl::Texture::Load("board3"));
}

}  // namespace
}  // namespace coursetest
