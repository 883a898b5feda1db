#pragma once
// Things the player is told once, on the title: a damaged settings or
// services file that was moved aside so the game could start fresh.
#include <string>
#include <vector>

#include "platform/core/Service.h"

namespace pl {

class PlayerNotices : public Service {
 public:
  void Add(std::string text) { notices_.push_back(std::move(text)); }
  const std::vector<std::string>& notices() const { return notices_; }

 private:
  std::vector<std::string> notices_;
};

}  // namespace pl
