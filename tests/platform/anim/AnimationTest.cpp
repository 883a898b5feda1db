// Clip animation through the runtime: cross-fade weights, the layer override,
// wrap modes, and Animation components built from scene data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;
using pltest::TestRuntime;

std::shared_ptr<const pl::AnimationClip> Clip(const std::string& name, const std::string& json) {
  std::string error;
  auto c = pl::AnimationClip::Parse(name, json, &error);
  EXPECT_TRUE(c) << error;
  return c;
}

// A held pose: Hips at x = `hipsX`, and Arm at y = `armY` when given. The
// positions blend linearly, so they read the weights back exactly.
std::shared_ptr<const pl::AnimationClip> Pose(const std::string& name, const char* wrap, float length, float hipsX,
                                              const char* armY = nullptr) {
  std::string arm = armY ? std::string(R"(, {"path": "Hips/Arm", "position": [[0, 0, )") + armY + ", 0]]}" : "";
  return Clip(name, R"({"wrapMode": ")" + std::string(wrap) + R"(", "length": )" + std::to_string(length) +
                        R"(, "tracks": [{"path": "Hips", "position": [[0, )" + std::to_string(hipsX) + ", 0, 0]]}" +
                        arm + "]}");
}

class AnimationTest : public ::testing::Test {
 protected:
  AnimationTest() {
    model = rt.runtime.world().CreateObject("Model");
    hips = rt.runtime.world().CreateObject("Hips", &model->transform());
    arm = rt.runtime.world().CreateObject("Arm", &hips->transform());
    anim = model->AddComponent<pl::Animation>();
  }
  float HipsX() const { return hips->transform().localPosition().x; }
  float ArmY() const { return arm->transform().localPosition().y; }

  TestRuntime rt;
  pl::GameObject *model, *hips, *arm;
  pl::Animation* anim;
};

struct BlendRow {
  int frames;  // after the cross-fades were asked for, at 1/60 s each
  float hipsX;
  float armY;
  bool standPlaying, wipeoutPlaying;
};

void PrintTo(const BlendRow& r, std::ostream* os) { *os << r.frames << " frames"; }

// "stand" (x 0, arm 0) cross-fades to "lean" (x 1, arm 2) over 0.5 s on layer
// 0 while "wipeout" (x 10, no arm track; layer 3, once, 1 s) fades in over
// 0.25 s: the wipeout overrides the hips as far as its weight goes, the arm
// follows the lower layer throughout, and the lean shows again once the
// wipeout has played out.
const BlendRow kBlendRows[] = {
    {6, 0.4f * 10 + 0.6f * 0.2f, 0.4f, true, true},
    {12, 0.8f * 10 + 0.2f * 0.4f, 0.8f, true, true},
    {15, 10, 1.0f, true, true},
    {30, 10, 2.0f, false, true},
    {45, 10, 2.0f, false, true},
    {65, 1, 2.0f, false, false},
};

class AnimationBlendTest : public AnimationTest, public ::testing::WithParamInterface<BlendRow> {};

TEST_P(AnimationBlendTest, CrossFadeWeightsUnderAHigherLayer) {
  const BlendRow& row = GetParam();
  anim->AddClip(Pose("stand", "Loop", 1, 0, "0"), "stand");
  anim->AddClip(Pose("lean", "Loop", 1, 1, "2"), "lean");
  anim->AddClip(Pose("wipeout", "Once", 1, 10), "wipeout")->layer = 3;
  anim->Play("stand");
  rt.Frames(1);
  EXPECT_FLOAT_EQ(HipsX(), 0);
  anim->CrossFade("lean", 0.5f);
  anim->CrossFade("wipeout", 0.25f);
  rt.Frames(row.frames);
  EXPECT_NEAR(HipsX(), row.hipsX, 1e-3f);
  EXPECT_NEAR(ArmY(), row.armY, 1e-3f);
  EXPECT_EQ(anim->IsPlaying("stand"), row.standPlaying);
  EXPECT_TRUE(anim->IsPlaying("lean"));
  EXPECT_EQ(anim->IsPlaying("wipeout"), row.wipeoutPlaying);
}

INSTANTIATE_TEST_SUITE_P(Times, AnimationBlendTest, ::testing::ValuesIn(kBlendRows));

TEST_F(AnimationTest, CrossFadeToAPlayingClipKeepsItsTimeAndPlayStopsTheLayer) {
  anim->AddClip(Pose("stand", "Loop", 1, 0), "stand");
  anim->AddClip(Pose("lean", "Loop", 1, 1), "lean");
  anim->AddClip(Pose("land", "Once", 1, 5), "land")->layer = 2;
  anim->Play("lean");
  anim->Play("land");
  rt.Frames(20);
  for (int i = 0; i < 10; ++i) {  // as the rider's driver does, every frame
    anim->CrossFade("lean", 0.5f);
    rt.Frames(1);
  }
  EXPECT_NEAR(anim->GetState("lean")->time, 30.0f / 60, 1e-4f);
  EXPECT_FLOAT_EQ(anim->GetState("lean")->weight, 1);

  anim->Play("stand");  // stops "lean" at once, leaves the higher layer alone
  EXPECT_FALSE(anim->IsPlaying("lean"));
  EXPECT_EQ(anim->GetState("lean")->time, 0);
  EXPECT_TRUE(anim->IsPlaying("land"));
  anim->Rewind("land");
  EXPECT_EQ(anim->GetState("land")->time, 0);

  pl::Time::setTimeScale(0);  // game time: nothing moves while it is stopped
  rt.Frames(100);
  EXPECT_TRUE(anim->IsPlaying("land"));
  anim->Stop();
  EXPECT_FALSE(anim->isPlaying());
}

struct WrapRow {
  const char* mode;
  float speed;
  int frames;
  bool playing;
  float hipsX;  // the clip moves the hips from x 0 to x 1 over its 1 s
};

void PrintTo(const WrapRow& r, std::ostream* os) { *os << r.mode << " at speed " << r.speed << ", " << r.frames << " frames"; }

const WrapRow kWrapRows[] = {
    {"Once", 1, 30, true, 0.5f},
    {"Once", 2, 40, false, -1},
    {"Loop", 1, 90, true, 0.5f},
    {"Loop", 0.5f, 90, true, 0.75f},
    {"PingPong", 1, 84, true, 0.6f},
    {"ClampForever", 1, 90, true, 1.0f},
};

class AnimationWrapTest : public AnimationTest, public ::testing::WithParamInterface<WrapRow> {};

TEST_P(AnimationWrapTest, WrapModes) {
  const WrapRow& row = GetParam();
  pl::AnimationState* s =
      anim->AddClip(Clip("slide", R"({"tracks": [{"path": "Hips", "position": [[0, 0, 0, 0], [1, 1, 0, 0]]}]})"), "slide");
  ASSERT_TRUE(pl::WrapModeFromName(row.mode, s->wrapMode));
  s->speed = row.speed;
  anim->Play("slide");
  rt.Frames(row.frames);
  EXPECT_EQ(anim->IsPlaying("slide"), row.playing);
  if (row.playing) {
    EXPECT_NEAR(HipsX(), row.hipsX, 1e-3f);
  } else {
    EXPECT_EQ(s->time, 0);  // a finished "Once" clip rewinds
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, AnimationWrapTest, ::testing::ValuesIn(kWrapRows));

TEST(AnimationClipTest, RotationsTurnAlongTheShorterArcAndBadFilesNameThePlace) {
  auto c = Clip("turn", R"({"tracks": [{"path": "", "rotation": [[0, 0, 350, 0], [1, 0, 10, 0]]}]})");
  EXPECT_NEAR(pl::AnimationClip::SampleRotation(c->tracks()[0].rotation, 0.5f).eulerAngles().y, 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(c->length(), 1);
  EXPECT_EQ(c->wrapMode(), pl::WrapMode::Once);

  std::string error;
  EXPECT_FALSE(pl::AnimationClip::Parse("bad", R"({"tracks": [{"path": "A", "rotation": [[0, 1, 2]]}]})", &error));
  EXPECT_NE(error.find("tracks[0].rotation[0]"), std::string::npos) << error;
  EXPECT_FALSE(pl::AnimationClip::Parse("bad", R"({"tracks": [{"path": "A", "scale": []}]})", &error));
  EXPECT_NE(error.find("tracks[0].scale: unknown field"), std::string::npos) << error;
}

TEST(AnimationSceneTest, ClipsByNameFromResourcesPlayAutomatically) {
  TestRuntime rt;
  fs::path dir = fs::temp_directory_path() / ("pl_anim_" + std::to_string(::getpid()));
  fs::create_directories(dir / "animations");
  std::ofstream(dir / "animations" / "wave.json")
      << R"({"wrapMode": "Loop", "tracks": [{"path": "Arm", "rotation": [[0, 0, 0, 0], [1, 0, 0, 90]]}]})";
  std::ofstream(dir / "animations" / "broken.json") << R"({"tracks": 3})";
  rt.runtime.resources().AddRoot(dir.string());
  ASSERT_TRUE(rt.Scene(R"({"objects": [{"name": "Model", "children": [{"name": "Arm"}],
    "components": [{"type": "Animation", "clips": ["wave", "broken", "absent"], "clip": "wave"}]}]})"));
  fs::remove_all(dir);

  auto* anim = rt.Find("Model")->GetComponent<pl::Animation>();
  EXPECT_EQ(anim->GetClipCount(), 1);
  EXPECT_TRUE(rt.LoggedContaining("animations/broken.json: tracks: not an array"));
  EXPECT_TRUE(rt.LoggedContaining("no file animations/absent.json"));
  EXPECT_TRUE(anim->IsPlaying("wave"));
  rt.Frames(30);
  EXPECT_NEAR(rt.Find("Arm")->transform().localEulerAngles().z, 45.0f, 1.0f);

  EXPECT_FALSE(anim->Play("absent"));
  anim->CrossFade("absent", 0.5f);
  EXPECT_EQ(std::count_if(rt.log.begin(), rt.log.end(),
                          [](const std::string& l) { return l == "Animation on 'Model': no clip 'absent'"; }),
            1);
}

}  // namespace
