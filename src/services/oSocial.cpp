/*
 * Holds the platform name and login flag as static state and opens the leaderboard through the
 * current game service. Initialize must have set a matching platform name before ShowUI does
 * anything.
 */
#include "services/oSocial.h"

#include "platform/core/Log.h"
#include "platform/services/GameService.h"

void oSocial::Initialize(const std::string& thePlatform) { platform = thePlatform; }

void oSocial::SocialProcessAuthentication(bool success) { loggedIn = success; }

bool oSocial::LoggedIn() { return loggedIn; }

void oSocial::ShowUI() {
  if (platform != "apple" && platform != "amazon") return;
  // Without a current service the call is skipped.
  if (pl::GameService* service = pl::GameService::Current()) service->ShowLeaderboardUI();
}

void oSocial::GetScores(const std::string&) {}

void oSocial::ReportScore(float, const std::string&) {}

void oSocial::SocialProcessScore(bool result) { pl::Log::Write(std::string("Score result: ") + (result ? "True" : "False")); }

void oSocial::ResetForTests() {
  platform.clear();
  loggedIn = false;
  friendScores.clear();
  debug = false;
  playerName.clear();
}
