// Progress state, audio switches, play time, one-shot sounds and quitting.
#include "game/GameControl.h"

#include "game/GameFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace {

using gametest::GameFixture;
using powderline::SettingsKeys;

// One row of the totals table. The two lists run in parallel, one entry per mission, and the
// totals are what ComputeTotals must work out from them.
struct TotalsCase {
  std::vector<int> scores, medals;
  int totalScore, totalStars;
};

class TotalsTest : public GameFixture, public ::testing::WithParamInterface<TotalsCase> {};

// A medal m from 1 to 3 is worth 4 - m stars and 0 is worth none, so {1, 2, 3, 0} gives 3 + 2 + 1
// + 0 = 6. The rows with two and four entries show that the sums follow the length of the lists,
// not the scene's three missions.
TEST_P(TotalsTest, ScoresAddUpAndMedalsGiveFourMinusTheirValue) {
  Load("test");
  gc->scores = GetParam().scores;
  gc->medals = GetParam().medals;
  gc->ComputeTotals();
  EXPECT_EQ(gc->totalScore, GetParam().totalScore);
  EXPECT_EQ(gc->totalStars, GetParam().totalStars);
}

INSTANTIATE_TEST_SUITE_P(Progress, TotalsTest,
                         ::testing::Values(TotalsCase{{0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0},
                                           TotalsCase{{100, 250, 50, 0}, {1, 2, 3, 0}, 400, 6},
                                           TotalsCase{{10000, 10000, 10000}, {1, 1, 1}, 30000, 9},
                                           TotalsCase{{1, 2}, {3, 3}, 3, 2}));

// Stored switch strings: anything but "0" counts as off.
struct SwitchCase {
  const char* stored;  // null = nothing stored
  bool off;
};

class AudioSwitchTest : public GameFixture, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(AudioSwitchTest, LoadedAtCreation) {
  Boot();
  // The controller reads the switches when it is created, so the strings must go in after Boot,
  // which makes the store, and before Load. A null row leaves the keys absent.
  for (const char* key : {SettingsKeys::soundfxOff, SettingsKeys::musicOff, SettingsKeys::accelOff})
    if (GetParam().stored) store().SetString(key, GetParam().stored);
  Load("test");
  EXPECT_EQ(gc->soundfxOff, GetParam().off);
  EXPECT_EQ(gc->musicOff, GetParam().off);
  EXPECT_EQ(gc->accelOff, GetParam().off);
}

INSTANTIATE_TEST_SUITE_P(Stored, AudioSwitchTest,
                         ::testing::Values(SwitchCase{nullptr, false}, SwitchCase{"0", false}, SwitchCase{"1", true},
                                           SwitchCase{"yes", true}, SwitchCase{"", true}));

TEST_F(GameFixture, TogglesWriteTheirKeysAndComeBack) {
  Load("test");
  gc->ToggleMusic();
  EXPECT_TRUE(gc->musicOff);
  EXPECT_EQ(store().GetString(SettingsKeys::musicOff, ""), "1");
  gc->ToggleMusic();
  EXPECT_FALSE(gc->musicOff);
  EXPECT_EQ(store().GetString(SettingsKeys::musicOff, ""), "0");
  gc->ToggleSound();
  EXPECT_TRUE(gc->soundfxOff);
  EXPECT_EQ(store().GetString(SettingsKeys::soundfxOff, ""), "1");
  EXPECT_FALSE(store().HasKey(SettingsKeys::accelOff));  // read, never written
}

TEST_F(GameFixture, OneShotSoundsFollowTheEffectsSwitch) {
  Load("test");
  auto clip = pl::AudioClip::Create("blip", 1, 1000, std::vector<int16_t>(500));  // 0.5 s
  gc->soundfxOff = true;
  gc->PlaySound(clip);
  gc->PlayAudioClipPitch(clip, 1, 0.7f);
  EXPECT_EQ(rt->Find("One shot audio"), nullptr);
  EXPECT_EQ(rt->Find("One shot pitch audio"), nullptr);

  gc->soundfxOff = false;
  // The volume comes before the pitch, as the two checks on the source confirm.
  gc->PlayAudioClipPitch(clip, 0.5f, 0.7f);
  pl::GameObject* shot = rt->Find("One shot pitch audio");
  ASSERT_NE(shot, nullptr);
  auto* source = shot->GetComponent<pl::AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_FLOAT_EQ(source->pitch, 0.7f);
  EXPECT_FLOAT_EQ(source->volume, 0.5f);
  // 32 frames of 1/60 s are about 0.53 s, just past the clip's 0.5 s.
  rt->Frames(32);  // the object goes once the clip's length has passed
  EXPECT_EQ(rt->Find("One shot pitch audio"), nullptr);
}

TEST_F(GameFixture, TimeInTheBackgroundIsNotPlayTime) {
  Load("test");
  rt->Frames(60 * 20);  // 20 s playing
  rt->runtime.SetApplicationPaused(true);
  rt->Frames(60 * 600);  // 10 minutes in the background
  rt->runtime.SetApplicationPaused(false);
  rt->Frames(60 * 10);  // 10 s more
  gc->StartMission();
  // 20 s before the pause and 10 s after it make 30; counting the 600 s between them would give
  // 630. StartMission also stores the figure, and the default of -1 below makes a missing key
  // fail.
  EXPECT_NEAR(gc->elapsedTime(), 30, 1);
  EXPECT_EQ(store().GetInt(SettingsKeys::elapsedtime, -1), gc->elapsedTime());
}

TEST_F(GameFixture, ResumingARunningMissionAsksForThePauseMenu) {
  Load("test");
  // This scene has no mission definition, so the running state is set by hand.
  gc->status = 1;
  rt->runtime.SetApplicationPaused(true);
  rt->runtime.SetApplicationPaused(false);
  EXPECT_TRUE(menu->Sent("Pause"));
}

TEST_F(GameFixture, QuitGameQuitsAfterATenthOfARealSecondWithTimeStopped) {
  Load("test");
  gc->QuitGame();
  // At scale 0 a delay measured in game time would never end, so the quit has to be timed in real
  // time.
  EXPECT_EQ(pl::Time::timeScale(), 0.0f);
  int frames = 0;
  // The limit of 60 frames ends the loop if the quit request never comes.
  while (!rt->runtime.quitRequested() && frames < 60) {
    rt->Frames(1);
    ++frames;
  }
  EXPECT_NEAR(frames, 6, 1);  // 6 x 1/60 s reaches 0.1 s
}

TEST_F(GameFixture, QuickStartIsAlwaysEmpty) {
  Load("test");
  EXPECT_EQ(gc->GetQuickStartLevel(), "");
  EXPECT_TRUE(rt->Logged("QUICKSTART: "));
}

}  // namespace
