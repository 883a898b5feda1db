#pragma once
// The leaderboard screen over the game service: for each board of `boards`
// (identifiers without the controller's prefix, with a title string id
// each) the best scores, best first. Refreshed whenever it is shown.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {
class Text;
}

namespace powderline {

class LeaderboardUI : public pl::Component {
 public:
  std::vector<std::string> boards;  // suffixes: "1", "tokens", "free_original", ...
  std::vector<std::string> titles;  // string id per board
  std::string prefix = "grp.vb_";
  int rows = 5;
  std::vector<pl::Ref<pl::Text>> columns;  // one label per board

  void UpdateUI();

  void Configure(pl::ComponentData& data) override;
  void Awake() override;
  void OnEnable() override;
};

}  // namespace powderline
