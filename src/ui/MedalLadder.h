#pragma once
// The three medal thresholds of the mission being played, and their unit: the
// one place the briefing, the pause screen and the result screen read them
// from, so what a medal asks for is told the same way everywhere.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {
class Text;
}

namespace powderline {

struct MedalLadder {
  int gold = 0, silver = 0, bronze = 0;
  std::string unit = "points";  // string id of what the thresholds count

  // The loaded mission's ladder; all zero when no mission is loaded.
  static MedalLadder Current();
  // The medal code a result earns: 1 gold, 2 silver, 3 bronze, 0 none.
  int MedalFor(int result) const;
  // The threshold of the next better medal than `result` earns (0 at gold),
  // and that medal's code.
  int NextThreshold(int result, int* medal = nullptr) const;
  // "GOLD 10000 · SILVER 5000 · BRONZE 2000 POINTS", in the current language.
  std::string Describe() const;
  // "1200 points short of Bronze", in the current language.
  std::string ShortOf(int result) const;
};

// A label that shows the current mission's medal scores whenever it is shown
// or the menus refresh.
class MedalScores : public pl::Component {
 public:
  void Awake() override;
  void OnEnable() override;

 private:
  void Refresh();
};

}  // namespace powderline
