#pragma once
// A small static wrapper over the game service. The game itself reports
// through the game controller; this stays for screens and tools that want the
// service by platform name ("apple", "amazon" or "google").
#include <map>
#include <string>

namespace powderline {

class Leaderboards {
 public:
  static inline std::string platform;
  static inline bool loggedIn = false;
  // Friends' scores by name; never filled.
  static inline std::map<std::string, int> friendScores;
  static inline bool debug = false;
  static inline std::string playerName;

  static void Initialize(const std::string& thePlatform);
  static void SocialProcessAuthentication(bool success);
  static bool LoggedIn();
  // Shows the platform's leaderboard screen on "apple" and "amazon".
  static void ShowUI();
  // Neither asks anything of the service.
  static void GetScores(const std::string& scoreBoardID);
  static void ReportScore(float score, const std::string& scoreBoardID);
  // Logs "Score result: True" or "Score result: False".
  static void SocialProcessScore(bool result);

  // Back to the start-up values (tests).
  static void ResetForTests();
};

}  // namespace powderline
