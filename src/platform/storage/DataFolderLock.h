#pragma once
// One game at a time per data folder: DATA_FOLDER/powderline.lock, held with
// an advisory lock for as long as the game runs and holding its process id.
// The system drops the lock when the process ends, however it ends, so a
// crash never leaves the folder locked.
#include <memory>
#include <string>

#include "platform/core/Service.h"

namespace pl {

class DataFolderLock : public Service {
 public:
  // Null with `error` when another process holds the folder (naming its
  // process id) or the lock file cannot be made.
  static std::unique_ptr<DataFolderLock> Acquire(const std::string& folder, std::string* error);
  ~DataFolderLock() override;

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace pl
