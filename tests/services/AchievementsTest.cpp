// Achievement progress, the social wrapper and the analytics object.
#include "services/Achievements.h"

#include <gtest/gtest.h>

#include "platform/core/SceneManager.h"
#include "platform/services/GameService.h"
#include "services/PlayStats.h"
#include "services/Leaderboards.h"
#include "support/TestRuntime.h"

namespace {

using powderline::Achievements;
using powderline::Leaderboards;
using powderline::PlayStats;

// Finds the table row by comparing text, since the keys are C strings and comparing pointers would
// not be reliable. An unknown key fails the test and returns -1, which no case expects, so a
// misspelt key cannot pass as 0 %.
int ProgressOf(const char* key, const Achievements::Measures& m) {
  for (auto& e : Achievements::kTable)
    if (std::string(e.key) == key) return Achievements::Progress(e, m);
  ADD_FAILURE() << "no achievement " << key;
  return -1;
}

struct ProgressCase {
  const char* key;
  Achievements::Measures measures;
  int percent;
};

class AchievementProgress : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(AchievementProgress, IsTheTruncatedClampedPercentage) {
  const ProgressCase& c = GetParam();
  EXPECT_EQ(ProgressOf(c.key, c.measures), c.percent) << c.key;
}

// Each helper fills one measure and leaves the other three at zero, so an achievement reading the
// wrong measure would give 0 instead of the expected percentage.
Achievements::Measures Stars(long long n) { return {n, 0, 0, 0}; }
Achievements::Measures Seconds(long long n) { return {0, n, 0, 0}; }
Achievements::Measures Tokens(long long n) { return {0, 0, n, 0}; }
Achievements::Measures Items(long long n) { return {0, 0, 0, n}; }

// The cases fix each target and the rounding: 29 of 30 is 96.67 and gives 96, 45 stars are 75 % of
// 60 but 50 % of 90, and 5400 seconds are 30 % of 18000. Going past the target stays at 100 (31
// items for unlock30), and a negative token count gives 0.
INSTANTIATE_TEST_SUITE_P(
    Table, AchievementProgress,
    ::testing::Values(ProgressCase{"3star10", Stars(29), 96}, ProgressCase{"3star10", Stars(30), 100},
                      ProgressCase{"3star10", Stars(45), 100}, ProgressCase{"3star20", Stars(45), 75},
                      ProgressCase{"3star30", Stars(45), 50}, ProgressCase{"3star30", Stars(0), 0},
                      ProgressCase{"time1", Seconds(5400), 100}, ProgressCase{"time2", Seconds(5400), 30},
                      ProgressCase{"time3", Seconds(5400), 15},
                      // 0.57 x 100 is 56.99999... in floating point; the percentage is 57.
                      ProgressCase{"time1", Seconds(2052), 57}, ProgressCase{"tokenssaved", Tokens(570000), 57},
                      ProgressCase{"tokenssaved", Tokens(-50), 0}, ProgressCase{"unlock10", Items(1), 10},
                      ProgressCase{"unlock20", Items(7), 35}, ProgressCase{"unlock30", Items(31), 100}));

// Compares the whole list, so adding, removing or moving a row fails here until this list follows.
TEST(Achievements, TableIsInReportingOrder) {
  std::vector<std::string> keys;
  for (auto& e : Achievements::kTable) keys.push_back(e.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"3star10", "3star20", "3star30", "time1", "time2", "time3",
                                            "tokenssaved", "unlock10", "unlock20", "unlock30"}));
}

// Starting items are left out by position, not by value: the first board, the first outfit and the
// first four grabs. In the third case that leaves boards {10, 1}, outfits {1, 0} and grabs {20,
// 0}, whose nonzero entries number 4. Lists shorter than their starting items must give 0, as in
// the last case.
TEST(Achievements, StartingItemsDoNotCountAsUnlocked) {
  struct {
    std::vector<int> boards, outfits, grabs;
    long long unlocked;
  } cases[] = {
      {{10, 0, 0}, {10, 0, 0}, {10, 20, 30, 40, 0, 0}, 0},
      {{10, 0, 0}, {10, 0, 0}, {10, 20, 30, 40, 1, 0}, 1},  // one bought grab: unlock10 at 10 %
      {{1, 10, 1}, {0, 1, 0}, {1, 1, 1, 1, 20, 0}, 4},
      {{}, {}, {1, 1}, 0},
  };
  for (auto& c : cases) EXPECT_EQ(Achievements::UnlockedItems(c.boards, c.outfits, c.grabs), c.unlocked);
}

class SocialTest : public ::testing::Test {
 protected:
  pltest::TestRuntime rt;
};

TEST_F(SocialTest, ShowUIAsksTheServiceForItsScreen) {
  auto* service = rt.runtime.Get<pl::GameService>();
  Leaderboards::ShowUI();
  Leaderboards::ShowUI();
  EXPECT_EQ(service->leaderboardScreenRequests(), 2);
  // The result handlers are called directly, standing in for the service's answer, so no real
  // sign-in is needed.
  Leaderboards::SocialProcessAuthentication(true);
  EXPECT_TRUE(Leaderboards::LoggedIn());
  Leaderboards::SocialProcessScore(false);
  EXPECT_TRUE(rt.Logged("Score result: False"));
}

TEST_F(SocialTest, AnalyticsObjectIsMadeOnceAndSurvivesSceneLoads) {
  // Holds only because the static state is reset before each test; Initialize then turns the flag
  // off.
  EXPECT_TRUE(PlayStats::debug);
  PlayStats::Initialize();
  PlayStats::Initialize();
  ASSERT_TRUE(PlayStats::Instance);
  EXPECT_FALSE(PlayStats::debug);
  EXPECT_EQ(PlayStats::Instance->gameObject().name, "PlayStats");
  rt.Scene(R"({"objects": []})", "other");
  rt.Frames(1);
  // A count of one covers both promises: two would mean the second Initialize made another object,
  // zero that the scene load destroyed it.
  EXPECT_EQ(pl::FindObjectsOfType<PlayStats>().size(), 1u);
}

}  // namespace
