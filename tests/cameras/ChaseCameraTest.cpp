// The chase camera headless: closing in without backing away while time
// runs, the orbit and the swing-in while time is stopped, the sideways shift
// of the extra-time offer, and its start-up settings.
#include "cameras/ChaseCamera.h"

#include <nlohmann/json.hpp>

#include "course/CourseFixture.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"

namespace coursetest {
namespace {

using powderline::ChaseCamera;

// Shared base of the camera tests: it loads a course whose camera carries a music source and a
// ChaseCamera, and measures the camera against the rider. Tests that change start-up conditions
// must do so before LoadCamera.
class ChaseCameraTest : public CourseFixture {
 protected:
  // Both arguments are pasted into JSON and must begin with a comma: fields go inside the
  // ChaseCamera entry, more adds components after it.
  void LoadCamera(const std::string& fields = "", const std::string& more = "") {
    Load("", R"(, {"type": "AudioSource", "clip": "music_course1", "playOnAwake": false},
                 {"type": "ChaseCamera", "target": "Player1")" + fields + "}" + more);
    cam = pl::FindObjectOfType<ChaseCamera>();
  }
  // Needs cam, so a scene must be loaded first.
  pl::Transform& me() { return cam->transform(); }
  // Distance from the camera to the point 1 above the rider.
  float Gap() { return pl::Vector3::Distance(me().position(), player->transform().position() + pl::Vector3{0, 1, 0}); }
  // In degrees and wrapping at 360, so differences that may cross the wrap go through DeltaAngle.
  float Yaw() { return me().eulerAngles().y; }
  ChaseCamera* cam = nullptr;
};

// The scene asks for distance 4 and height 3, and the checks for 2 and 1 prove that start-up
// overwrites them. The source has playOnAwake off, so its playing shows that it was started by
// code, here at listener volume 0.
TEST_F(ChaseCameraTest, StartFixesLensFollowValuesAndSilence) {
  LoadCamera(R"(, "distance": 4, "height": 3)");
  EXPECT_EQ(cam->distance, 2) << "whatever the scene says";
  EXPECT_EQ(cam->height, 1);
  EXPECT_EQ(cam->lookUpOffset, 25);
  EXPECT_EQ(cam->rotationDamping, 2);
  EXPECT_EQ(pl::Camera::main()->fieldOfView, 70);
  EXPECT_EQ(pl::AudioListener::volume(), 0);
  EXPECT_TRUE(cam->gameObject().GetComponent<pl::AudioSource>()->isPlaying());
}

TEST_F(ChaseCameraTest, MusicOffLeavesTheCourseMusicSilent) {
  // Set before loading, because the music is started or left alone during start-up.
  control->musicOff = true;
  LoadCamera();
  EXPECT_FALSE(cam->gameObject().GetComponent<pl::AudioSource>()->isPlaying());
  EXPECT_EQ(pl::AudioListener::volume(), 0);
}

// A screen width with the cull distances expected for layer 14 and for the other layers.
struct ScreenCase {
  int width;
  float layer14, others;
};

class CullDistanceTest : public ChaseCameraTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CullDistanceTest, OnlyA480WideScreenGetsLayerCullDistances) {
  // The width has to be in place before the camera starts. Layers 0 and 31 are the samples for
  // "others".
  rt.runtime.SetScreenSize(GetParam().width, 320);
  LoadCamera();
  const auto& d = pl::Camera::main()->layerCullDistances;
  EXPECT_EQ(d[14], GetParam().layer14);
  EXPECT_EQ(d[0], GetParam().others);
  EXPECT_EQ(d[31], GetParam().others);
}

// 481 is one pixel past the special width, where the checked distances are all 0.
INSTANTIATE_TEST_SUITE_P(Widths, CullDistanceTest,
                         ::testing::Values(ScreenCase{480, 1500, 150}, ScreenCase{481, 0, 0}),
                         [](const auto& info) { return "Width" + std::to_string(info.param.width); });

// Something solid or a tree between the rider and the camera: the camera
// stops just in front of it and the report names it. A pickup or a loop
// trigger in between blocks nothing.
struct BlockCase {
  const char* object;
  // The JSON of the collider, pasted into the object's component list.
  const char* collider;
  bool blocks;
};

class CameraClearanceTest : public ChaseCameraTest, public ::testing::WithParamInterface<BlockCase> {};

// The object sits at z -6 and is 1 deep, so it fills -6.5 to -5.5 between the camera at -10 and
// the rider. A blocked camera must end beyond -5.55, which is the near face less a margin of 0.05.
TEST_P(CameraClearanceTest, StopsShortOfWhatBlocksTheView) {
  const BlockCase& c = GetParam();
  Load(std::string(R"({"name": ")") + c.object + R"(", "position": [0, 2, -6], "components": [)" + c.collider + "]}",
       R"(, {"type": "ChaseCamera", "target": "Player1"})");
  cam = pl::FindObjectOfType<ChaseCamera>();
  // A frame may pass without a physics step, so the loop below runs frames until the step count
  // changes.
  me().setPosition({0, 3, -10});
  // One physics step: the camera's move and the clearance come with it.
  const long long step = rt.runtime.clock().fixedStepCount();
  while (rt.runtime.clock().fixedStepCount() == step) Frames(1);
  nlohmann::json report = nlohmann::json::parse(rt.runtime.BuildReport());
  if (c.blocks) {
    EXPECT_GT(me().position().z, -6.0f + 0.5f - 0.05f) << "in front of the face at z -5.5";
    EXPECT_EQ(cam->blockedBy(), c.object);
    EXPECT_EQ(report["camera"]["between"], c.object);
  } else {
    EXPECT_LT(me().position().z, -6.0f) << "left where it was";
    EXPECT_EQ(cam->blockedBy(), "");
  }
  // Measured to the rider's own position, not to the point 1 above it that Gap uses.
  EXPECT_NEAR(report["camera"]["distanceToRider"].get<float>(),
              pl::Vector3::Distance(me().position(), player->transform().position()), 1e-3f);
}

// PineTree and Pickup have the same trigger collider and differ only in name, so this pair shows
// that a trigger can block or not depending on the object.
INSTANTIATE_TEST_SUITE_P(
    Objects, CameraClearanceTest,
    ::testing::Values(BlockCase{"Rock", R"({"type": "BoxCollider", "size": [6, 6, 1]})", true},
                      BlockCase{"PineTree", R"({"type": "BoxCollider", "size": [6, 6, 1], "isTrigger": true})", true},
                      BlockCase{"Pickup", R"({"type": "BoxCollider", "size": [6, 6, 1], "isTrigger": true})", false}),
    [](const auto& info) { return std::string(info.param.object); });

TEST_F(ChaseCameraTest, ClosesInOnAMovingRiderAndNeverBacksAway) {
  LoadCamera();
  // 10 units behind the look point: it closes in, and a rider that comes
  // back towards the camera only makes it turn.
  me().setPosition({0, 1, -10});
  float last = Gap();
  for (int i = 0; i < 100; ++i) {
    Frames(1);
    // The small allowance is for float rounding; the gap may shrink or hold but not grow.
    EXPECT_LE(Gap(), last + 1e-4f);
    last = Gap();
  }
  // The resting gap is 2 / 0.75, about 2.667, and not the plain distance of 2.
  EXPECT_NEAR(Gap(), 2.0f / 0.75f, 0.05f) << "at rest behind a still rider";
  // One unit nearer leaves a gap of about 1.67, below the resting gap, where a camera that kept
  // its distance would back off.
  MovePlayer({0, 0, -1});
  pl::Vector3 before = me().position();
  Frames(5);
  EXPECT_EQ(me().position(), before) << "the rider came closer: the camera only turns";
  pl::Vector3 toRider = (player->transform().position() + pl::Vector3{0, 1, 0} - me().position()).normalized();
  // Both vectors have length 1, so a dot product of 1 means the camera looks straight at the point
  // above the rider.
  EXPECT_NEAR(pl::Vector3::Dot(me().forward(), toRider), 1, 1e-5f);
}

TEST_F(ChaseCameraTest, OrbitsOneDegreeAFrameWhileTimeIsStopped) {
  LoadCamera();
  control->menu = "Pause";
  pl::Time::setTimeScale(0);
  // One frame lets the camera take up the orbit, so the first yaw is read on the circle.
  Frames(1);
  float yaw = Yaw();
  // 360 steps of -1 degree make a full turn and cross the wrap once: from 0.5 to 359.5 DeltaAngle
  // gives -1, where a plain subtraction gives 359.
  for (int i = 0; i < 360; ++i) {
    Frames(1);
    EXPECT_NEAR(pl::Mathf::DeltaAngle(yaw, Yaw()), -1, 1e-3f);
    yaw = Yaw();
    pl::Vector3 flat = me().position() - player->transform().position();
    // Height is checked first, then zeroed, so the length that follows is the horizontal radius
    // alone.
    EXPECT_NEAR(flat.y, 0.35f, 1e-3f);
    flat.y = 0;
    EXPECT_NEAR(flat.magnitude(), 3, 1e-3f);
  }
}

TEST_F(ChaseCameraTest, ExtraTimeOfferShiftsTheOrbitSidewaysByAFixedUnit) {
  LoadCamera();
  control->menu = "ExtraTime";
  pl::Time::setTimeScale(0);
  Frames(1);
  // Set after the first stopped frame, so the shift begins from an orbit already under way.
  control->status = 2;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    pl::Vector3 toRider = player->transform().position() - me().position();
    // Off the view's line by exactly one unit, to the camera's right of it.
    float side = pl::Vector3::Dot(toRider, me().right());
    // The projection on the camera's right axis is the sideways offset. Checking it on 30 frames
    // in a row shows that the shift does not build up.
    EXPECT_NEAR(side, 1, 2e-3f) << "frame " << i;
  }
}

TEST_F(ChaseCameraTest, CountdownSwingsInBehindTheRiderAndRestsThere) {
  LoadCamera();
  control->menu = "Countdown";
  pl::Time::setTimeScale(0);
  player->transform().setRotation(pl::Quaternion::Euler(0, 90, 0));  // riding towards +x
  // Facing +x, the rider has its back towards -x, so the aligned point is 5 behind and 1 up.
  pl::Vector3 wanted{-5, 1, 0};
  me().setPosition({0, 4, -8});
  float gap = pl::Vector3::Distance(me().position(), wanted);
  Frames(1);
  // Each frame covers 0.0333 of the remaining way: the start gap is sqrt(25 + 9 + 64), about 9.90,
  // and one frame leaves about 9.57.
  EXPECT_NEAR(pl::Vector3::Distance(me().position(), wanted), gap * (1 - 0.0333f), 1e-3f);
  // At that rate the gap falls below 0.1 after roughly 136 frames, so 400 leave plenty of room.
  Frames(400);
  EXPECT_LT(pl::Vector3::Distance(me().position(), wanted), 0.11f);
  pl::Vector3 pos = me().position();
  pl::Quaternion rot = me().rotation();
  Frames(10);
  // Compared exactly, because at rest the camera must not be written to with even a tiny change.
  EXPECT_EQ(me().position(), pos) << "within 0.1 of the aligned point: nothing moves";
  EXPECT_EQ(me().rotation(), rot);
}

TEST_F(ChaseCameraTest, TimeRunningMeansNoOrbitWhateverTheMenu) {
  LoadCamera();
  control->menu = "Win";
  // About the resting gap of 2.667, so closing in plays no part and a turn could come only from an
  // orbit. At 1 degree a frame, ten frames would show 10 degrees.
  me().setPosition({0, 1, -2.67f});
  Frames(1);
  float yaw = Yaw();
  Frames(10);
  EXPECT_NEAR(Yaw(), yaw, 1e-3f);
}

}  // namespace
}  // namespace coursetest
