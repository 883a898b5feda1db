#pragma once
// The game service: sign-in of the local player, leaderboards, achievements
// and the leaderboard screen. Every result comes back on the main thread, in
// a later frame than its request (queued, run when the next frame polls the
// platform), as a device's game service answers.
//
// Identifiers of leaderboards and achievements: 1 to 100 characters, each a
// letter, digit, "." or "_" ("grp.vb_1", "grp.vb_3star10", "tokens").
// Reports before a successful sign-in, or to another identifier, fail.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Service.h"

namespace pl {

struct LeaderboardScore {
  std::string player;
  long long value = 0;
  long long date = 0;  // seconds since 1970 (UTC)
};

struct AchievementProgress {
  std::string id;
  double percent = 0;  // 0..100, never lowered by a later report
  bool completed = false;
  long long date = 0;  // of the last change
};

class GameService : public Service {
 public:
  using Result = std::function<void(bool success)>;
  static constexpr size_t kMaxIdentifier = 100;

  // The installed service, or null.
  static GameService* Current();
  static bool IsValidIdentifier(const std::string& id);

  virtual void Authenticate(Result done) = 0;
  virtual bool authenticated() const = 0;
  virtual const std::string& localPlayerName() const = 0;
  // A score on a leaderboard (higher is better).
  virtual void ReportScore(long long score, const std::string& leaderboardID, Result done) = 0;
  // An achievement's progress in percent (clamped to 0..100).
  virtual void ReportProgress(const std::string& achievementID, double percent, Result done) = 0;
  // Asks for the leaderboard screen. The request is recorded for the screen
  // that shows the data below.
  virtual void ShowLeaderboardUI() = 0;

  // What the leaderboard screen shows.
  virtual std::vector<std::string> Leaderboards() = 0;  // names, sorted
  // Best first; ties by date, earlier first.
  virtual std::vector<LeaderboardScore> TopScores(const std::string& leaderboardID, int limit) = 0;
  // Latest first.
  virtual std::vector<LeaderboardScore> RecentScores(const std::string& leaderboardID, int limit) = 0;
  virtual std::optional<LeaderboardScore> BestScore(const std::string& leaderboardID) = 0;
  virtual std::vector<AchievementProgress> Achievements() = 0;  // by id
  virtual std::optional<AchievementProgress> Achievement(const std::string& achievementID) = 0;

  int leaderboardScreenRequests() const { return screenRequests_; }
  // True once for each request not yet taken (the screen takes it).
  bool TakeLeaderboardScreenRequest();

  // Runs the results queued before this frame.
  void PollPlatform() override;

 protected:
  // Queues `done(success)` for the next frame; a null `done` is dropped.
  void Deliver(Result done, bool success);
  void CountScreenRequest() { ++screenRequests_, ++pendingScreenRequests_; }

 private:
  std::vector<std::pair<Result, bool>> queue_, running_;
  int screenRequests_ = 0, pendingScreenRequests_ = 0;
};

}  // namespace pl
