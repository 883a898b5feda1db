// The title camera: the look-at point per menu name and screen height, the
// rider model's heading, the turn to a new point and the tilt sway.
#include "cameras/MenuCamera.h"

#include "course/CourseFixture.h"
#include "platform/input/DeviceInput.h"

namespace coursetest {
namespace {

using powderline::MenuCamera;

struct ChoiceCase {
  const char* menu;
  int height;
  int target;
};

class MenuChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(MenuChoiceTest, PicksTheLookAtPointByMenuNameThenScreenHeight) {
  EXPECT_EQ(MenuCamera::ChooseTarget(GetParam().menu, GetParam().height), GetParam().target);
}

// Main at 768 gives point 4 and at 767 gives point 0, so the height limit lies exactly between the
// two rows. An empty menu name counts as a tall screen's Main and also gives 4. The other menus
// are listed at 768 or 600, since their name alone decides.
INSTANTIATE_TEST_SUITE_P(Menus, MenuChoiceTest,
                         ::testing::Values(ChoiceCase{"Boards", 768, 1}, ChoiceCase{"Outfits", 600, 1},
                                           ChoiceCase{"Instructions", 768, 2}, ChoiceCase{"Credits", 600, 2},
                                           ChoiceCase{"Grabs", 768, 3}, ChoiceCase{"GrabAssign", 600, 3},
                                           ChoiceCase{"Main", 768, 4}, ChoiceCase{"Main", 767, 0},
                                           ChoiceCase{"", 1080, 4}),
                         [](const auto& info) {
                           // The empty menu name is shown as "None". The height is appended
                           // because "Main" occurs twice and gtest needs a unique name for each
                           // case.
                           return std::string(*info.param.menu ? info.param.menu : "None") + "At" +
                                  std::to_string(info.param.height);
                         });

class MenuCameraTest : public CourseFixture {
 protected:
  // Load runs a frame, so the screen size has to be set before it. The menu is set by each test
  // afterwards.
  void LoadTitle(int screenHeight = 768) {
    rt.runtime.SetScreenSize(1024, screenHeight);
    Load(R"({"name": "MenuRider", "position": [0, 0, 5], "rotation": [0, 100, 0]},
            {"name": "Look0", "position": [0, 1, 5]}, {"name": "Look1", "position": [3, 1, 5]},
            {"name": "Look2", "position": [-3, 1, 5]}, {"name": "Look3", "position": [0, 3, 5]},
            {"name": "Look4", "position": [0, 0, 5]})",
         R"(, {"type": "MenuCamera", "targets": ["Look0", "Look1", "Look2", "Look3", "Look4"]})");
    cam = pl::FindObjectOfType<MenuCamera>();
    rider = rt.Find("MenuRider");
  }
  float Heading() { return rider->transform().localEulerAngles().y; }
  // Compares unit vectors: a dot product above 0.99999 means the camera is within about 0.26
  // degrees of the point.
  bool LooksAt(const char* point) {
    pl::Vector3 to = (rt.Find(point)->transform().position() - cam->transform().position()).normalized();
    return pl::Vector3::Dot(cam->transform().forward(), to) > 0.99999f;
  }
  MenuCamera* cam = nullptr;
  pl::GameObject* rider = nullptr;
};

TEST_F(MenuCameraTest, GrabMenusSpinTheRiderAt50DegreesASecond) {
  LoadTitle();
  control->menu = "GrabAssign";
  Frames(70);  // past the first second of game time, when the heading follows at once
  float h = Heading();
  Frames(30);
  EXPECT_EQ(cam->targetID, 3);
  // 30 frames are half a second, so 50 degrees a second gives 25. DeltaAngle keeps the difference
  // right when the heading wraps past 360.
  EXPECT_NEAR(pl::Mathf::DeltaAngle(h, Heading()), 25, 0.01f);
}

TEST_F(MenuCameraTest, ShortScreenSnapsTheRiderTo208AtOnce) {
  // The rider starts at heading 100, so reaching 208 within one frame rules out a gradual turn.
  LoadTitle(767);
  control->menu = "Main";
  Frames(1);
  EXPECT_EQ(cam->targetID, 0);
  EXPECT_NEAR(Heading(), 208, 0.01f);
}

TEST_F(MenuCameraTest, NewPointIsReachedOverOneSecondThenHeldDirectly) {
  LoadTitle();
  control->menu = "Main";
  // 90 frames are a second and a half: the first turn is over before the menu changes.
  Frames(90);
  EXPECT_TRUE(LooksAt("Look4"));
  control->menu = "Outfits";
  Frames(1);
  EXPECT_EQ(cam->targetID, 1);
  EXPECT_FALSE(LooksAt("Look1")) << "turning, not there yet";
  // Together with the frame above this makes 61, just over the second the turn takes.
  Frames(60);
  EXPECT_TRUE(LooksAt("Look1"));
  EXPECT_NEAR(Heading(), 208, 0.01f);
}

TEST_F(MenuCameraTest, StoppedTimeMakesNoTurnUntilTheSecondIsOverThenSnaps) {
  LoadTitle();
  control->menu = "Main";
  Frames(90);
  // Frames still run while scaled time stands still, so the turn's second has to be counted
  // without the time scale: nothing moves by frame 59, and by frame 61 the camera is there.
  pl::Time::setTimeScale(0);
  control->menu = "Credits";
  pl::Quaternion before = cam->transform().rotation();
  Frames(59);
  EXPECT_NEAR(pl::Quaternion::Angle(cam->transform().rotation(), before), 0, 0.01f);
  Frames(2);
  EXPECT_TRUE(LooksAt("Look2"));
}

TEST_F(MenuCameraTest, TiltSwaysTheCameraAboutWhereItStarted) {
  LoadTitle();
  pl::DeviceInput::Get()->SetAcceleration({0, -1, 0}, true);
  control->menu = "Main";
  // Five seconds let the sway settle. The camera started at (0, 3, -10), so this tilt is expected
  // to lift it by half a unit and leave x and z alone.
  Frames(300);
  pl::Vector3 p = cam->transform().position();
  EXPECT_NEAR(p.x, 0, 1e-3f);
  EXPECT_NEAR(p.y, 3.5f, 1e-3f);
  EXPECT_NEAR(p.z, -10, 1e-3f);
}

}  // namespace
}  // namespace coursetest
