#pragma once
// Where ride recordings live: `replays/` in the data folder. Each ride is
// "ride-YYYYMMDD-HHMMSS-NNN-<scene>.plrec"; the best ride of each course is
// "best-<scene>.plrec". The newest kRecentRides rides are kept, older ones
// pruned; the best ones always stay. Scene names go into file names with
// only the characters A-Z a-z 0-9 _ - (anything else becomes "_").
#include <string>
#include <vector>

namespace powderline {

class ReplayFiles {
 public:
  static constexpr size_t kRecentRides = 20;

  // "" when the run keeps no data folder (tests with settings in memory).
  static std::string Folder();
  static std::string SafeName(const std::string& scene);
  static std::string NewRidePath(const std::string& scene);
  static std::string BestPath(const std::string& scene);
  // Removes all but the newest kRecentRides rides; returns how many went.
  static int Prune(const std::string& folder);
  static std::vector<std::string> Rides(const std::string& folder);
};

}  // namespace powderline
