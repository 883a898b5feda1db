#pragma once
// The progress one save slot holds, as its owner keeps it in play: the game
// controller is a SlotProgress, and the save-slot store (GamePrefs) reads and
// writes these fields in place without knowing anything else about it.
//
// Codes: missions 0 locked / 1 unlocked; medals 0 none, 1 gold, 2 silver,
// 3 bronze; boards, outfits and grabs use the item states of ItemState.h.
#include <string>
#include <vector>

namespace powderline {

class SlotProgress {
 public:
  virtual ~SlotProgress() = default;

  int tokens = 0;
  std::vector<int> missions;
  std::vector<int> boards;
  std::vector<int> outfits;
  std::vector<int> grabs;
  std::vector<int> scores;
  std::vector<int> medals;
  std::vector<std::string> activeGrabs;  // grab name per grab slot (4)
  std::vector<std::string> grabNames;    // grab name per grab id (string id and clip name)
  int activeOutfit = 0;
  int activeBoard = 0;
  int gameSlot = 0;
  bool allGold = false;

  // Every mission carries a gold medal.
  bool checkGold() const {
    for (int m : medals)
      if (m != 1) return false;
    return true;
  }
};

}  // namespace powderline
