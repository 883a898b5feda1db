// The desktop game service: results in a later frame on the main thread,
// sign-in before reports, the identifier rules, best and recent scores,
// achievement progress, and what survives a restart.
#include "platform/services/LocalGameService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include <unistd.h>

#include "support/TestRuntime.h"

namespace {

using pl::GameService;

// Collects answers in the order they arrive. The handlers point back to this object, so it must
// stay in place while a request is waiting.
struct Results {
  std::vector<bool> got;
  GameService::Result Next() {
    return [this](bool ok) { got.push_back(ok); };
  }
};

class GameServiceTest : public ::testing::Test {
 protected:
  GameService& service() { return *rt.runtime.Get<GameService>(); }
  // Signs in and waits for the answer.
  void SignIn() {
    service().Authenticate(results.Next());
    rt.Frames(1);
    // Drops the answer to the sign-in, so tests that start with SignIn count only their own
    // results.
    results.got.clear();
  }
  std::vector<long long> Values(const std::vector<pl::LeaderboardScore>& scores) {
    std::vector<long long> v;
    for (auto& s : scores) v.push_back(s.value);
    return v;
  }
  pltest::TestRuntime rt;
  Results results;
};

TEST_F(GameServiceTest, ResultsArriveInALaterFrame) {
  service().Authenticate(results.Next());
  // Checked before any frame has run: the answer must not come from inside the call itself.
  EXPECT_TRUE(results.got.empty());
  rt.Frames(1);
  EXPECT_EQ(results.got, std::vector<bool>{true});
  EXPECT_TRUE(service().authenticated());
  // A request made by a result handler waits for the frame after.
  service().ReportScore(10, "grp.vb_1", [&](bool) { service().ReportScore(20, "grp.vb_1", results.Next()); });
  // This frame runs the outer handler, which makes the second request. Its answer has to wait, so
  // the list still holds only the sign-in; the next frame brings it to two.
  rt.Frames(1);
  EXPECT_EQ(results.got.size(), 1u);
  rt.Frames(1);
  EXPECT_EQ(results.got.size(), 2u);
}

TEST_F(GameServiceTest, ReportsBeforeSignInFail) {
  service().ReportScore(500, "grp.vb_1", results.Next());
  service().ReportProgress("grp.vb_time1", 50, results.Next());
  rt.Frames(1);
  EXPECT_EQ(results.got, (std::vector<bool>{false, false}));
  // A refused report must leave no trace, neither a score nor an achievement entry.
  EXPECT_FALSE(service().BestScore("grp.vb_1"));
  EXPECT_TRUE(service().Achievements().empty());
}

TEST_F(GameServiceTest, IdentifierRules) {
  SignIn();
  struct {
    std::string id;
    bool ok;
  } cases[] = {{"grp.vb_1", true},          {"grp.vb_free_original", true}, {"grp.vb_3star10", true},
               {"3star10", true},           {"tokens", true},               {std::string(100, 'a'), true},
               {std::string(101, 'a'), false}, {"", false},                 {"grp vb", false},
               {"grp/vb_1", false},         {"x'; DROP TABLE best_scores;--", false}, {"\xC3\xA9t\xC3\xA9", false}};
  // Scores and progress share one rule, so each identifier must give the same answer twice. The
  // cases include both sides of the length limit, 100 and 101 characters, as well as empty text, a
  // space, a slash, quotes and letters outside ASCII.
  for (auto& c : cases) {
    results.got.clear();
    service().ReportScore(1, c.id, results.Next());
    service().ReportProgress(c.id, 10, results.Next());
    rt.Frames(1);
    EXPECT_EQ(results.got, (std::vector<bool>{c.ok, c.ok})) << c.id;
  }
  // Six of the identifiers are accepted, and only those may have created a board.
  EXPECT_EQ(service().Leaderboards().size(), 6u);
}

TEST_F(GameServiceTest, KeepsBestAndRecentScoresPerBoard) {
  SignIn();
  for (long long v : {300, 500, 200}) service().ReportScore(v, "grp.vb_free_grind", nullptr);
  service().ReportScore(7, "grp.vb_tokens", nullptr);
  // Read without running a frame: a report is stored during the call, and only its answer is put
  // off.
  EXPECT_EQ(service().BestScore("grp.vb_free_grind")->value, 500);
  // Recent scores come newest first, top scores highest first and cut to the number asked for. The
  // 7 on the other board must appear in neither.
  EXPECT_EQ(Values(service().RecentScores("grp.vb_free_grind", 10)), (std::vector<long long>{200, 500, 300}));
  EXPECT_EQ(Values(service().TopScores("grp.vb_free_grind", 2)), (std::vector<long long>{500, 300}));
  EXPECT_EQ(service().Leaderboards(), (std::vector<std::string>{"grp.vb_free_grind", "grp.vb_tokens"}));
  // Only the latest reports are kept, the best stays even when they push it out.
  for (int i = 0; i < pl::LocalGameService::kRecentPerBoard; ++i) service().ReportScore(i, "grp.vb_free_grind", nullptr);
  // Asks for up to 100 and expects exactly the limit, so this check holds only while
  // kRecentPerBoard is at most 100. The loop then reports values below 100, which cannot beat 500.
  EXPECT_EQ(service().RecentScores("grp.vb_free_grind", 100).size(), size_t(pl::LocalGameService::kRecentPerBoard));
  EXPECT_EQ(service().TopScores("grp.vb_free_grind", 1).at(0).value, 500);
}

// The rows build on one another, so their order matters. 25 after 40 is accepted but changes
// nothing, -5 likewise, 250 is cut to 100 and completes the achievement, and 10 cannot undo that.
// NaN is the one value that is refused, and it leaves the 100 in place.
TEST_F(GameServiceTest, ProgressIsClampedAndNeverLowered) {
  SignIn();
  struct {
    double reported, kept;
    bool completed, ok;
  } steps[] = {{40, 40, false, true}, {25, 40, false, true}, {-5, 40, false, true},
               {250, 100, true, true}, {10, 100, true, true}, {std::nan(""), 100, true, false}};
  for (auto& s : steps) {
    results.got.clear();
    service().ReportProgress("grp.vb_unlock10", s.reported, results.Next());
    rt.Frames(1);
    EXPECT_EQ(results.got, std::vector<bool>{s.ok}) << s.reported;
    auto a = service().Achievement("grp.vb_unlock10");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->percent, s.kept) << s.reported;
    EXPECT_EQ(a->completed, s.completed) << s.reported;
  }
}

// Works without a sign-in. Taking the request uses it up, so a screen that polls for it opens once
// per call.
TEST_F(GameServiceTest, LeaderboardScreenRequestIsRecordedForTheScreen) {
  service().ShowLeaderboardUI();
  EXPECT_EQ(service().leaderboardScreenRequests(), 1);
  EXPECT_TRUE(service().TakeLeaderboardScreenRequest());
  EXPECT_FALSE(service().TakeLeaderboardScreenRequest());
}

TEST(GameServiceStorage, ScoresAndProgressSurviveARestart) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // folder.
  auto dir = std::filesystem::path(::testing::TempDir()) / ("services_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  pl::EngineOptions options;
  options.dataFolder = dir.string();
  {
    // The block ends this runtime before the second one starts on the same folder, which is what
    // makes it a restart.
    pltest::TestRuntime rt(options);
    auto& s = *rt.runtime.Get<GameService>();
    s.Authenticate(nullptr);
    // No frame has run since Authenticate. The sign-in must therefore count at once for the
    // reports that follow, even though its answer would come later.
    s.ReportScore(4200, "grp.vb_1", nullptr);
    s.ReportProgress("grp.vb_3star10", 96, nullptr);
  }
  EXPECT_TRUE(std::filesystem::exists(dir / "services.db"));
  {
    pltest::TestRuntime rt(options);
    auto& s = *rt.runtime.Get<GameService>();
    EXPECT_FALSE(s.authenticated());  // each run signs in again
    // The runtime is new and nothing has been reported to it, so these values can only come from
    // the data folder.
    EXPECT_EQ(s.BestScore("grp.vb_1")->value, 4200);
    EXPECT_EQ(s.Achievement("grp.vb_3star10")->percent, 96);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
