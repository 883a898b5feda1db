/*
 * Keeps scores and achievements of the local player in one SQLite connection, through statements
 * that Open prepares once and later calls bind and run again. A report is checked for sign-in and
 * identifier, stored in one transaction, and its outcome handed to Deliver whether it worked or
 * not. The reading calls need no sign-in. No lock is taken here and the connection is opened
 * without SQLite's own mutex, so one thread at a time may use the object.
 */
#include "platform/services/LocalGameService.h"

#include "platform/storage/SqliteFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "platform/core/Log.h"
#include "platform/core/Report.h"
#include "platform/storage/SqliteStatement.h"

namespace pl {

namespace {

// The name of score row s's player (its id when the player is unknown).
#define PL_PLAYER_NAME "COALESCE((SELECT name FROM players WHERE id = s.player), s.player)"

using Statement = SqliteStatement;
using ResetAtEnd = SqliteStatement::Scope;

long long Now() { return static_cast<long long>(std::time(nullptr)); }

// Runs at every open, so each statement tolerates what is already there. AUTOINCREMENT never gives
// out a used seq again, even after pruning, so seq order is the order of arrival, which dates in
// whole seconds could not settle.
const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS players(id TEXT PRIMARY KEY NOT NULL, name TEXT NOT NULL,
  first_seen INTEGER NOT NULL, last_seen INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS best_scores(board TEXT NOT NULL, player TEXT NOT NULL, score INTEGER NOT NULL,
  date INTEGER NOT NULL, PRIMARY KEY(board, player));
CREATE TABLE IF NOT EXISTS recent_scores(seq INTEGER PRIMARY KEY AUTOINCREMENT, board TEXT NOT NULL,
  player TEXT NOT NULL, score INTEGER NOT NULL, date INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS recent_by_board ON recent_scores(board, seq);
CREATE TABLE IF NOT EXISTS achievements(id TEXT PRIMARY KEY NOT NULL, percent REAL NOT NULL,
  completed INTEGER NOT NULL, date INTEGER NOT NULL);
)sql";

}  // namespace

struct LocalGameService::Impl {
  sqlite3* db = nullptr;
  Statement signIn, bestGet, bestPut, recentAdd, recentPrune, progressGet, progressPut, boards, top, recent, best,
      achievements, achievement, begin, commit, rollback;
  ~Impl() {
    // SQLite refuses to close a connection that still has prepared statements, and the members are
    // destroyed only after this body, so they are emptied by hand first. A new statement belongs
    // in this list and in the one that ends Prepare.
    for (Statement* s : {&signIn, &bestGet, &bestPut, &recentAdd, &recentPrune, &progressGet, &progressPut, &boards,
                         &top, &recent, &best, &achievements, &achievement, &begin, &commit, &rollback})
      *s = Statement();
    if (db) sqlite3_close(db);
  }
  bool Prepare() {
    // first_seen appears only in the insert, so a repeated sign-in keeps the first visit and
    // refreshes the name and last_seen.
    signIn = Statement(db,
                       "INSERT INTO players(id, name, first_seen, last_seen) VALUES(?1, ?2, ?3, ?3) "
                       "ON CONFLICT(id) DO UPDATE SET name = excluded.name, last_seen = excluded.last_seen");
    bestGet = Statement(db, "SELECT score FROM best_scores WHERE board = ?1 AND player = ?2");
    bestPut = Statement(db, "INSERT OR REPLACE INTO best_scores(board, player, score, date) VALUES(?1, ?2, ?3, ?4)");
    recentAdd = Statement(db, "INSERT INTO recent_scores(board, player, score, date) VALUES(?1, ?2, ?3, ?4)");
    recentPrune = Statement(db,
                            "DELETE FROM recent_scores WHERE board = ?1 AND seq NOT IN "
                            "(SELECT seq FROM recent_scores WHERE board = ?1 ORDER BY seq DESC LIMIT ?2)");
    progressGet = Statement(db, "SELECT percent, completed FROM achievements WHERE id = ?1");
    progressPut = Statement(db, "INSERT OR REPLACE INTO achievements(id, percent, completed, date) VALUES(?1, ?2, ?3, ?4)");
    boards = Statement(db, "SELECT board FROM best_scores UNION SELECT board FROM recent_scores ORDER BY 1");
    // Scores are kept by player id and read with the player's name.
    top = Statement(db,
                    "SELECT " PL_PLAYER_NAME ", s.score, s.date FROM (SELECT player, score, date FROM recent_scores "
                    "WHERE board = ?1 UNION SELECT player, score, date FROM best_scores WHERE board = ?1) s "
                    "ORDER BY s.score DESC, s.date ASC LIMIT ?2");
    recent = Statement(db, "SELECT " PL_PLAYER_NAME ", s.score, s.date FROM recent_scores s WHERE board = ?1 "
                           "ORDER BY seq DESC LIMIT ?2");
    best = Statement(db, "SELECT " PL_PLAYER_NAME ", s.score, s.date FROM best_scores s WHERE board = ?1 "
                         "ORDER BY s.score DESC, s.date ASC LIMIT 1");
    achievements = Statement(db, "SELECT id, percent, completed, date FROM achievements ORDER BY id");
    achievement = Statement(db, "SELECT id, percent, completed, date FROM achievements WHERE id = ?1");
    begin = Statement(db, "BEGIN IMMEDIATE");
    commit = Statement(db, "COMMIT");
    rollback = Statement(db, "ROLLBACK");
    for (Statement* s : {&signIn, &bestGet, &bestPut, &recentAdd, &recentPrune, &progressGet, &progressPut, &boards,
                         &top, &recent, &best, &achievements, &achievement, &begin, &commit, &rollback})
      if (!*s) return false;
    return true;
  }
  // Runs `body` as one transaction; false (and nothing kept) if any step failed.
  template <class F>
  bool Transaction(F body) {
    // IMMEDIATE takes the write lock here, so no other connection can change the old value between
    // the body's read and its write. Without the lock the body does not run.
    if (!begin.Run()) return false;
    if (body() && commit.Run()) return true;
    // Reached when the body or the commit failed; a transaction left open would make the next
    // BEGIN fail.
    rollback.Run();
    Log::Write(std::string("game service: write failed: ") + sqlite3_errmsg(db));
    return false;
  }
  // Expects the caller to have bound the parameters, and the columns to be name, score and date in
  // that order, as top, recent and best select them.
  std::vector<LeaderboardScore> Scores(Statement& s) {
    ResetAtEnd r{s};
    std::vector<LeaderboardScore> out;
    while (s.Row()) out.push_back({s.Text(0), s.Int(1), s.Int(2)});
    return out;
  }
  std::vector<AchievementProgress> Progress(Statement& s) {
    ResetAtEnd r{s};
    std::vector<AchievementProgress> out;
    while (s.Row()) out.push_back({s.Text(0), s.Real(1), s.Int(2) != 0, s.Int(3)});
    return out;
  }
};

// Any early return destroys impl, which closes the connection. SQLite reads the file's content
// only when first needed, so a file of another kind is found out by the check or the schema step
// rather than by the open call.
std::unique_ptr<LocalGameService> LocalGameService::Open(const std::string& path, std::string* error, bool* broken) {
  auto impl = std::make_unique<Impl>();
  if (broken) *broken = false;
  auto fail = [&](const std::string& what) -> std::unique_ptr<LocalGameService> {
    if (error) *error = "game service: " + path + ": " + what;
    if (broken && impl->db) *broken = SqliteFile::IsBroken(sqlite3_extended_errcode(impl->db));
    return nullptr;
  };
  std::string file = path.empty() ? ":memory:" : path;
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(file.c_str(), &impl->db, flags, nullptr) != SQLITE_OK)
    return fail(impl->db ? sqlite3_errmsg(impl->db) : "cannot open");
  // A short wait only: a file locked by another program never stalls a frame.
  sqlite3_busy_timeout(impl->db, 20);
  // The check can report damage as a row of text with no error code, which fail() would take for
  // an undamaged file, so broken is set directly.
  if (!SqliteFile::Intact(impl->db)) {
    if (broken) *broken = true;
    if (error) *error = "game service: " + path + ": the file is damaged";
    return nullptr;
  }
  if (!path.empty()) sqlite3_exec(impl->db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
  char* msg = nullptr;
  if (sqlite3_exec(impl->db, kSchema, nullptr, nullptr, &msg) != SQLITE_OK) {
    std::string what = msg ? msg : "not a game service database";
    sqlite3_free(msg);
    return fail(what);
  }
  if (!impl->Prepare()) return fail(sqlite3_errmsg(impl->db));
  return std::unique_ptr<LocalGameService>(new LocalGameService(std::move(impl)));
}

LocalGameService::LocalGameService(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
LocalGameService::~LocalGameService() = default;

void LocalGameService::Authenticate(Result done) {
  // The local player is always there; signing in records the visit.
  bool ok = impl_->signIn.Bind(1, playerId_).Bind(2, playerName_).Bind(3, Now()).Run();
  // A failed write leaves the flag as it was, so a sign-in that worked earlier still counts.
  if (ok) signedIn_ = true;
  Deliver(std::move(done), ok);
}

// Each score joins the recent list, but the best row changes only for a higher one. With a best of
// 500, a report of 500 keeps the row and its earlier date, which decides ties, while 510 replaces
// both. Pruning shares the transaction, so after a commit the board has at most kRecentPerBoard
// recent rows.
bool LocalGameService::StoreScore(long long score, const std::string& board) {
  return impl_->Transaction([&] {
    Impl& d = *impl_;
    long long now = Now();
    std::optional<long long> old;
    {
      ResetAtEnd r{d.bestGet};
      if (d.bestGet.Bind(1, board).Bind(2, playerId_).Row()) old = d.bestGet.Int(0);
    }
    if (!old || score > *old)
      if (!d.bestPut.Bind(1, board).Bind(2, playerId_).Bind(3, score).Bind(4, now).Run()) return false;
    return d.recentAdd.Bind(1, board).Bind(2, playerId_).Bind(3, score).Bind(4, now).Run() &&
           d.recentPrune.Bind(1, board).Bind(2, static_cast<long long>(kRecentPerBoard)).Run();
  });
}

void LocalGameService::ReportScore(long long score, const std::string& leaderboardID, Result done) {
  bool ok = signedIn_ && IsValidIdentifier(leaderboardID) && StoreScore(score, leaderboardID);
  Deliver(std::move(done), ok);
}

bool LocalGameService::StoreProgress(const std::string& id, double percent) {
  return impl_->Transaction([&] {
    Impl& d = *impl_;
    // Below any clamped percent, so a first report is stored even at 0.
    double old = -1;
    bool wasCompleted = false;
    {
      ResetAtEnd r{d.progressGet};
      if (d.progressGet.Bind(1, id).Row()) {
        old = d.progressGet.Real(0);
        wasCompleted = d.progressGet.Int(1) != 0;
      }
    }
    // A report at or below the stored percent succeeds without a write, so the date stays that of
    // the last change: with 40 stored, 30 alters nothing.
    if (percent <= old) return true;  // progress never goes back
    long long completed = (wasCompleted || percent >= 100.0) ? 1 : 0;
    return d.progressPut.Bind(1, id).Bind(2, percent).Bind(3, completed).Bind(4, Now()).Run();
  });
}

void LocalGameService::ReportProgress(const std::string& achievementID, double percent, Result done) {
  // NaN has to be turned away before the clamp, which would let it through, and it would also pass
  // the comparison with the old percent. A report of 150 is stored as 100, and -5 as 0.
  bool ok = signedIn_ && IsValidIdentifier(achievementID) && !std::isnan(percent) &&
            StoreProgress(achievementID, std::clamp(percent, 0.0, 100.0));
  Deliver(std::move(done), ok);
}

void LocalGameService::ShowLeaderboardUI() {
  CountScreenRequest();
  Log::Write("Leaderboard screen requested");
}

std::vector<std::string> LocalGameService::Leaderboards() {
  Statement& s = impl_->boards;
  ResetAtEnd r{s};
  std::vector<std::string> out;
  while (s.Row()) out.push_back(s.Text(0));
  return out;
}

// The query joins recent and best rows with UNION, which drops equal ones: a best score still
// among the recent reports is listed once, and one whose report was pruned is still listed. In
// SQLite a negative limit means no limit, and 0 gives an empty list.
std::vector<LeaderboardScore> LocalGameService::TopScores(const std::string& id, int limit) {
  return impl_->Scores(impl_->top.Bind(1, id).Bind(2, static_cast<long long>(limit)));
}

std::vector<LeaderboardScore> LocalGameService::RecentScores(const std::string& id, int limit) {
  return impl_->Scores(impl_->recent.Bind(1, id).Bind(2, static_cast<long long>(limit)));
}

std::optional<LeaderboardScore> LocalGameService::BestScore(const std::string& id) {
  auto v = impl_->Scores(impl_->best.Bind(1, id));
  if (v.empty()) return std::nullopt;
  return v.front();
}

std::vector<AchievementProgress> LocalGameService::Achievements() { return impl_->Progress(impl_->achievements); }

std::optional<AchievementProgress> LocalGameService::Achievement(const std::string& id) {
  auto v = impl_->Progress(impl_->achievement.Bind(1, id));
  if (v.empty()) return std::nullopt;
  return v.front();
}

void LocalGameService::Report(ReportObject& out) {
  out.Set("signedIn", signedIn_);
  out.Set("leaderboardScreenRequests", leaderboardScreenRequests());
  ReportObject& boards = out.Object("bestScores");
  // Leaderboards() has read its list to the end before the loop starts, so the BestScore queries
  // do not run inside an unfinished one.
  for (auto& b : Leaderboards())
    if (auto best = BestScore(b)) boards.Set(b, best->value);
  ReportObject& ach = out.Object("achievements");
  for (auto& a : Achievements()) ach.Set(a.id, a.percent);
}

}  // namespace pl
