/*
 * Builds the file paths for rides and best rides, and lists and trims the rides on disk.
 * NewRidePath and BestPath start from Folder() and pass its empty result on, so a caller tests the
 * path for "" before saving. Prune relies on the order in which Rides returns its list.
 */
#include "replay/ReplayFiles.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "platform/app/Application.h"

namespace powderline {

namespace fs = std::filesystem;

std::string ReplayFiles::Folder() {
  const std::string data = pl::Application::DataFolder();
  if (data.empty()) return "";
  return (fs::path(data) / "replays").string();
}

std::string ReplayFiles::SafeName(const std::string& scene) {
  std::string out;
  // Works byte by byte after cutting to 64 bytes, so a two-byte UTF-8 letter gives two
  // underscores: "Süd 2" becomes "S__d_2".
  for (char c : scene.substr(0, 64))
    out += (std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 128) || c == '_' || c == '-'
               ? c
               : '_';
  return out.empty() ? "course" : out;
}

std::string ReplayFiles::NewRidePath(const std::string& scene) {
  // Counts up for the life of the process, so two rides begun in the same second still get
  // different names.
  static int sequence = 0;
  const std::string folder = Folder();
  if (folder.empty()) return "";
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  char seq[8];
  std::snprintf(seq, sizeof seq, "%03d", sequence++ % 1000);
  return (fs::path(folder) / ("ride-" + std::string(stamp) + "-" + seq + "-" + SafeName(scene) + ".plrec")).string();
}

std::string ReplayFiles::BestPath(const std::string& scene) {
  const std::string folder = Folder();
  return folder.empty() ? "" : (fs::path(folder) / ("best-" + SafeName(scene) + ".plrec")).string();
}

std::vector<std::string> ReplayFiles::Rides(const std::string& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  // A folder that is missing or unreadable sets ec, and the result is an empty list instead of an
  // exception.
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind("ride-", 0) == 0 && it->path().extension() == ".plrec") out.push_back(it->path().string());
  }
  // The time stamp and sequence number in the name sort oldest first.
  std::sort(out.begin(), out.end());
  return out;
}

int ReplayFiles::Prune(const std::string& folder) {
  auto rides = Rides(folder);
  int removed = 0;
  std::error_code ec;
  // The sum stands on the left because the sizes are unsigned: size minus 20 would wrap with fewer
  // rides. With 23 rides, indexes 0 to 2 go.
  for (size_t i = 0; i + kRecentRides < rides.size(); ++i)
    if (fs::remove(rides[i], ec)) ++removed;
  return removed;
}

}  // namespace powderline
