#pragma once
// Where a run keeps its files, the way Linux desktops expect: settings and
// saves in the data folder ($XDG_DATA_HOME/powderline), the log in the state
// folder ($XDG_STATE_HOME/powderline), screenshots in the pictures folder
// (XDG_PICTURES_DIR of user-dirs.dirs, else ~/Pictures, under Powderline),
// falling back to the data folder. A data folder given with --data-dir keeps
// everything in that one folder.
#include <functional>
#include <string>

namespace pl {

struct UserFolders {
  std::string data, state, screenshots;

  // `env` reads an environment variable (null when unset); `dataDir` is the
  // --data-dir folder or "".
  using Env = std::function<const char*(const char*)>;
  static UserFolders Resolve(const std::string& dataDir, const Env& env);
  static UserFolders FromEnvironment(const std::string& dataDir);
};

}  // namespace pl
