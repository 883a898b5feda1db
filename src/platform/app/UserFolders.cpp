#include "platform/app/UserFolders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace pl {
namespace fs = std::filesystem;
namespace {

std::string Var(const UserFolders::Env& env, const char* name) {
  const char* v = env(name);
  return v ? v : "";
}

// An XDG base folder: the variable when it holds an absolute path, else
// the fallback under the home folder.
std::string BaseFolder(const UserFolders::Env& env, const char* var, const char* underHome) {
  std::string v = Var(env, var);
  if (!v.empty() && v.front() == '/') return v;
  return Var(env, "HOME") + "/" + underHome;
}

// XDG_PICTURES_DIR from user-dirs.dirs: a line XDG_PICTURES_DIR="$HOME/Pictures".
std::string PicturesFolder(const UserFolders::Env& env) {
  const std::string home = Var(env, "HOME");
  std::ifstream in(BaseFolder(env, "XDG_CONFIG_HOME", ".config") + "/user-dirs.dirs");
  for (std::string line; std::getline(in, line);) {
    const std::string key = "XDG_PICTURES_DIR=\"";
    if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    // The desktop's way of saying "no pictures folder" is the home folder itself.
    if (value.empty() || value.front() != '/' || fs::path(value + "/").lexically_normal() == fs::path(home + "/").lexically_normal()) return "";
    return value;
  }
  std::error_code ec;
  if (!home.empty() && fs::is_directory(home + "/Pictures", ec)) return home + "/Pictures";
  return "";
}

}  // namespace

UserFolders UserFolders::Resolve(const std::string& dataDir, const Env& env) {
  UserFolders f;
  if (!dataDir.empty()) {
    f.data = f.state = dataDir;
    f.screenshots = dataDir + "/screenshots";
    return f;
  }
  f.data = BaseFolder(env, "XDG_DATA_HOME", ".local/share") + "/powderline";
  f.state = BaseFolder(env, "XDG_STATE_HOME", ".local/state") + "/powderline";
  std::string pictures = PicturesFolder(env);
  f.screenshots = pictures.empty() ? f.data + "/screenshots" : pictures + "/Powderline";
  return f;
}

UserFolders UserFolders::FromEnvironment(const std::string& dataDir) {
  return Resolve(dataDir, [](const char* name) { return std::getenv(name); });
}

}  // namespace pl
