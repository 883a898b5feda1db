/*
 * Keeps the login flag and forwards the leaderboard screen request to the current game service,
 * while score results only reach the log.
 */
#include "services/Leaderboards.h"

#include "platform/core/Log.h"
#include "platform/services/GameService.h"

namespace powderline {

void Leaderboards::SocialProcessAuthentication(bool success) { loggedIn = success; }

bool Leaderboards::LoggedIn() { return loggedIn; }

void Leaderboards::ShowUI() {
  // With no current service the request is dropped silently.
  if (pl::GameService* service = pl::GameService::Current()) service->ShowLeaderboardUI();
}

void Leaderboards::GetScores(const std::string&) {}

void Leaderboards::ReportScore(float, const std::string&) {}

void Leaderboards::SocialProcessScore(bool result) { pl::Log::Write(std::string("Score result: ") + (result ? "True" : "False")); }

// The state is static and would otherwise carry over between tests.
void Leaderboards::ResetForTests() {
  loggedIn = false;
  friendScores.clear();
  debug = false;
  playerName.clear();
}

}  // namespace powderline
