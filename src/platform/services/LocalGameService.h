#pragma once
// The game service of the desktop: the local player signs in at once, and
// leaderboards and achievements are kept on this machine in SQLite
// (DATA_FOLDER/services.db; in memory when there is no data folder):
//   players(id TEXT PRIMARY KEY, name TEXT, first_seen INTEGER, last_seen INTEGER)
//   best_scores(board TEXT, player TEXT, score INTEGER, date INTEGER, PRIMARY KEY(board, player))
//   recent_scores(seq INTEGER PRIMARY KEY AUTOINCREMENT, board TEXT, player TEXT, score INTEGER, date INTEGER)
//     (the last kRecentPerBoard reports of each board)
//   achievements(id TEXT PRIMARY KEY, percent REAL, completed INTEGER, date INTEGER)
// WAL journal with normal syncing (a report survives the game crashing; the
// main thread does not wait for the disk at every one of the dozen reports
// that end a mission); each report is one committed transaction; values are
// always bound as parameters.
#include <memory>
#include <string>

#include "platform/services/GameService.h"

namespace pl {

class LocalGameService final : public GameService {
 public:
  static constexpr int kRecentPerBoard = 20;

  // `path` "" opens an in-memory database. Null with `error` set when the
  // file cannot be opened or holds something else; `broken` is set when the
  // file is damaged or not a database (to be moved aside).
  static std::unique_ptr<LocalGameService> Open(const std::string& path, std::string* error = nullptr,
                                                bool* broken = nullptr);
  ~LocalGameService() override;

  void Authenticate(Result done) override;
  bool authenticated() const override { return signedIn_; }
  const std::string& localPlayerName() const override { return playerName_; }
  void ReportScore(long long score, const std::string& leaderboardID, Result done) override;
  void ReportProgress(const std::string& achievementID, double percent, Result done) override;
  void ShowLeaderboardUI() override;

  std::vector<std::string> Leaderboards() override;
  std::vector<LeaderboardScore> TopScores(const std::string& leaderboardID, int limit) override;
  std::vector<LeaderboardScore> RecentScores(const std::string& leaderboardID, int limit) override;
  std::optional<LeaderboardScore> BestScore(const std::string& leaderboardID) override;
  std::vector<AchievementProgress> Achievements() override;
  std::optional<AchievementProgress> Achievement(const std::string& achievementID) override;

  const char* reportName() const override { return "gameService"; }
  void Report(ReportObject& out) override;

 private:
  struct Impl;
  explicit LocalGameService(std::unique_ptr<Impl> impl);
  bool StoreScore(long long score, const std::string& board);
  bool StoreProgress(const std::string& id, double percent);

  std::unique_ptr<Impl> impl_;
  bool signedIn_ = false;
  std::string playerId_ = "local";
  std::string playerName_ = "Player";
};

}  // namespace pl
