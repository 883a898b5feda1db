// Tween sequences and tween animations run in real time, also while game
// time is stopped.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Ease.h"
#include "platform/ui/TweenAnimation.h"
#include "platform/ui/TweenSequence.h"
#include "support/TestRuntime.h"

namespace {

using pltest::TestRuntime;

TEST(EaseTest, ElasticOutOvershootsAndSettles) {
  EXPECT_FLOAT_EQ(pl::Evaluate(pl::Ease::OutElastic, 0), 0);
  EXPECT_FLOAT_EQ(pl::Evaluate(pl::Ease::OutElastic, 1), 1);
  EXPECT_NEAR(pl::Evaluate(pl::Ease::OutElastic, 0.1f), 1.25f, 0.01f);  // 2^-1 * sin(0.25 * 2pi/3) + 1
  EXPECT_NEAR(pl::Evaluate(pl::Ease::OutElastic, 0.5f), 1 + std::pow(2.0f, -5.0f) * std::sin(4.25f * 2 * pl::kPi / 3), 1e-5f);
}

// The menu pulse: rest 1 s, snap to 0.9 in 0.01 s, elastic back to 1 over
// 0.99 s, rest 1 s, for ever.
TEST(TweenSequenceTest, PulseScaleCurveAtSampledTimes) {
  TestRuntime rt;
  rt.Scene(R"({"objects": [{"name": "Badge"}]})");
  pl::GameObject* badge = rt.Find("Badge");
  auto seq = pl::TweenSequence::Create();
  seq->AppendInterval(1)
      .AppendScale(badge, {0.9f, 0.9f, 0.9f}, 0.01f)
      .AppendScale(badge, {1, 1, 1}, 0.99f, pl::Ease::OutElastic)
      .AppendInterval(1)
      .SetLoops(-1);
  pl::Time::setTimeScale(0);  // game time stopped: the sequence still runs
  int done = 0;
  auto scaleAt = [&](int frame) {
    rt.Frames(frame - done);
    done = frame;
    return badge->transform().localScale().x;
  };
  struct Sample {
    int frame;  // 1/60 s each
    float scale;
  };
  auto elastic = [](float t) { return 0.9f + 0.1f * pl::Evaluate(pl::Ease::OutElastic, t); };
  const Sample samples[] = {
      {30, 1.0f},                             // resting
      {61, elastic((61 / 60.0f - 1.01f) / 0.99f)},  // just past the snap
      {90, elastic((1.5f - 1.01f) / 0.99f)},   // springing back, over 1
      {150, 1.0f},                             // second rest
      {181, 1.0f},                             // second loop's rest
      {242, elastic((242 / 60.0f - 3 - 1.01f) / 0.99f)},  // second loop's pop
  };
  for (const Sample& s : samples) EXPECT_NEAR(scaleAt(s.frame), s.scale, 2e-3f) << "frame " << s.frame;
  EXPECT_GT(elastic((1.5f - 1.01f) / 0.99f), 1.0f);

  // Paused: it holds; restarted: back to the initial rest, the scale as left.
  seq->Pause();
  float held = scaleAt(250);
  EXPECT_FLOAT_EQ(scaleAt(280), held);
  seq->Restart();
  EXPECT_FLOAT_EQ(scaleAt(320), held);
  EXPECT_NEAR(scaleAt(343), elastic((63 / 60.0f - 1.01f) / 0.99f), 2e-3f);
}

TEST(TweenAnimationTest, RewindRestartAndLoopsInRealTime) {
  TestRuntime rt;
  rt.Scene(R"({"objects": [{"name": "Title", "components": [{"type": "TweenAnimation", "animationType": "scale",
      "from": [0, 0, 0], "to": [2, 2, 2], "duration": 1, "ease": "linear", "loops": 2, "loopType": "yoyo"}]}]})");
  pl::Time::setTimeScale(0);
  pl::GameObject* title = rt.Find("Title");
  auto* anim = title->GetComponent<pl::TweenAnimation>();
  rt.Frames(30);
  EXPECT_NEAR(title->transform().localScale().x, 1.0f, 0.05f);
  rt.Frames(60);  // 1.5 s: on the way back
  EXPECT_NEAR(title->transform().localScale().x, 1.0f, 0.05f);
  rt.Frames(60);  // done: back at the start of a yoyo
  EXPECT_FLOAT_EQ(title->transform().localScale().x, 0.0f);
  EXPECT_FALSE(anim->isPlaying());

  anim->Rewind();
  rt.Frames(10);
  EXPECT_FLOAT_EQ(title->transform().localScale().x, 0.0f);  // rewound, paused
  anim->Play();
  rt.Frames(15);
  EXPECT_NEAR(title->transform().localScale().x, 0.5f, 0.05f);
  anim->Restart();
  EXPECT_FLOAT_EQ(title->transform().localScale().x, 0.0f);
  // Shown again: plays from the start.
  title->SetActive(false);
  title->SetActive(true);
  rt.Frames(30);
  EXPECT_NEAR(title->transform().localScale().x, 1.0f, 0.05f);
}

}  // namespace
