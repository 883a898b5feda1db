#pragma once
// A small static wrapper over the game service for screens and tools. The
// game itself reports through the game controller.
#include <map>
#include <string>

namespace powderline {

class Leaderboards {
 public:
  static inline bool loggedIn = false;
  // Friends' scores by name; never filled.
  static inline std::map<std::string, int> friendScores;
  static inline bool debug = false;
  static inline std::string playerName;

  static void SocialProcessAuthentication(bool success);
  static bool LoggedIn();
  // Asks the game service for its leaderboard screen.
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
