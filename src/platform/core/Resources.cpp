/*
 * Finds files by name under an ordered list of root folders and hands back their path, text or
 * bytes. The first root holding a file wins, while List merges all roots. Names pass SafeName
 * before they are joined to a root, and a failed lookup gives an empty optional. The two free
 * functions take full paths and ignore the roots.
 */
#include "platform/core/Resources.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace pl {
namespace fs = std::filesystem;

#ifndef PL_RESOURCE_DIR
#define PL_RESOURCE_DIR ""
#endif

// On Linux this link points at the running binary; if it cannot be read, the current directory
// stands in.
static fs::path ExecutableDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path(".") : exe.parent_path();
}

Resources::Resources() {
  // An installed game reads its resources from ../share/powderline beside
  // its binary, a build from the source tree it was built from; a folder
  // named resources next to the binary wins over both.
  fs::path exe = ExecutableDir();
  // With the binary in /opt/game/bin this gives /opt/game/share/powderline.
  const fs::path installed = exe.parent_path() / "share/powderline";
  // A folder counts as a root only if it holds a scenes directory.
  auto isRoot = [](const fs::path& p) {
    std::error_code ec;
    return !p.empty() && fs::is_directory(p / "scenes", ec);
  };
  if (isRoot(exe / "resources")) roots_.push_back((exe / "resources").string());
  if (isRoot(installed)) roots_.push_back(installed.string());
  else if (isRoot(PL_RESOURCE_DIR)) roots_.push_back(PL_RESOURCE_DIR);
}

bool Resources::SafeName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) return false;
  fs::path p(name);
  // Whole path parts are compared, so "a..b" passes while "a/../b" is refused.
  for (auto& part : p)
    if (part == "..") return false;
  return true;
}

std::optional<std::string> Resources::Find(const std::string& name, const std::vector<std::string>& extensions) const {
  if (!SafeName(name)) return std::nullopt;
  for (auto& root : roots_) {
    // Extensions are the inner loop: an earlier root's last extension beats a later root's first.
    for (auto& ext : extensions) {
      fs::path p = fs::path(root) / (name + ext);
      std::error_code ec;
      if (fs::is_regular_file(p, ec)) return p.string();
    }
  }
  return std::nullopt;
}

std::optional<std::string> ReadFileText(const std::string& path) {
  std::ifstream in(path, std::ifstream::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool WriteFileAtomic(const std::string& path, const std::string& text) {
  std::string tmp = path + ".tmp";
  {
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fflush(f) == 0 && ok;
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete contents. Keeping ok on the right makes each call run even after a failure, so
    // the file is always closed.
    ok = ::fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
      std::remove(tmp.c_str());
      return false;
    }
  }
  std::error_code ec;
  fs::rename(tmp, path, ec);
  return !ec;
}

std::optional<std::string> Resources::ReadText(const std::string& name) const {
  auto p = Find(name);
  if (!p) return std::nullopt;
  return ReadFileText(*p);
}

std::optional<std::vector<uint8_t>> Resources::ReadBinary(const std::string& name) const {
  auto t = ReadText(name);
  if (!t) return std::nullopt;
  return std::vector<uint8_t>(t->begin(), t->end());
}

std::vector<std::string> Resources::List(const std::string& folder) const {
  std::vector<std::string> out;
  if (!SafeName(folder)) return out;
  for (auto& root : roots_) {
    std::error_code ec;
    for (auto& e : fs::directory_iterator(fs::path(root) / folder, ec))
      if (e.is_regular_file()) out.push_back(e.path().filename().string());
  }
  // unique drops only neighbouring duplicates, hence the sort first; a file present in two roots
  // is listed once.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace pl
