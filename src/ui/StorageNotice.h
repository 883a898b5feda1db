#pragma once
// Tells the player about storage trouble. While writes to the settings
// fail, a small bar says "Progress cannot be saved: " and why (the progress
// is kept in memory and saved again with the next write that succeeds). At
// start-up, a damaged file that was moved aside is named on a second bar for
// `titleSeconds` of real time.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {
class Text;
}

namespace powderline {

class StorageNotice : public pl::Component {
 public:
  void Configure(pl::ComponentData& d) override;
  void Start() override;
  void Update() override;

  // The bar's text for a save problem ("" for none).
  static std::string SaveText(const std::string& problem);

 private:
  pl::Ref<pl::GameObject> saveBar, titleBar;
  pl::Ref<pl::Text> saveText, titleText;
  float titleSeconds = 10;
  double titleUntil_ = 0;
  std::string shown_;
};

}  // namespace powderline
