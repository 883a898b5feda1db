// Shop and loadout: buying, putting in use, dressing the rider models, the
// four grab slots, the menu rider's animations, and resetting the slot.
//
// Invariants these keep: exactly one boards entry is in use and it is the one at
// activeBoard (the same for outfits); a grab entry in grab slot s and
// activeGrabs[s] name the same grab. Callers (the selection screens) have
// already checked ids and affordability.
#include "game/GameControl.h"
#include "game/Saturating.h"
#include "persistence/GamePrefs.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "persistence/ItemState.h"

namespace powderline {

namespace {

bool InRange(size_t size, int i) { return i >= 0 && static_cast<size_t>(i) < size; }

}  // namespace

void GameControl::buyBoard(int whichID) {
  PlaySound(soundBuy);
  if (InRange(boardPrices.size(), whichID)) tokens = SaturatingAdd(tokens, -static_cast<long long>(boardPrices[whichID]));
  updateBoard(whichID);
  SavePrefs();
  UnlockAwards(whichID + 31);
  DoAction("Bonus");
}

void GameControl::buyOutfit(int whichID) {
  PlaySound(soundBuy);
  if (InRange(outfitPrices.size(), whichID)) tokens = SaturatingAdd(tokens, -static_cast<long long>(outfitPrices[whichID]));
  updateOutfit(whichID);
  SavePrefs();
  UnlockAwards(whichID + 44);
  DoAction("Bonus");
}

void GameControl::buyGrab(int whichID) {
  if (!InRange(grabs.size(), whichID)) return;
  pl::Log::Write("BuyGrab: " + (InRange(grabNames.size(), whichID) ? grabNames[whichID] : std::string()));
  PlaySound(soundBuy);
  if (InRange(grabPrices.size(), whichID)) tokens = SaturatingAdd(tokens, -static_cast<long long>(grabPrices[whichID]));
  grabs[whichID] = ItemState::owned;  // in no slot until updateGrab
  SavePrefs();
  UnlockAwards(whichID + 53);
}

void GameControl::updateBoard(int whichID) {
  if (!InRange(boards.size(), whichID)) return;
  if (InRange(boards.size(), activeBoard)) boards[activeBoard] = ItemState::owned;
  activeBoard = whichID;
  boards[whichID] = ItemState::inUse;
  previewBoard(activeBoard);
  SavePrefs();
}

void GameControl::updateOutfit(int whichID) {
  if (!InRange(outfits.size(), whichID)) return;
  if (InRange(outfits.size(), activeOutfit)) outfits[activeOutfit] = ItemState::owned;
  activeOutfit = whichID;
  outfits[whichID] = ItemState::inUse;
  previewOutfit(activeOutfit);
  SavePrefs();
}

void GameControl::previewBoard(int whichID) { DressModel("Board", "board" + std::to_string(whichID)); }

void GameControl::previewOutfit(int whichID) {
  DressModel("SnowBoarder", "outfit" + std::to_string(whichID));
  activeIntro = whichID;
  if (pl::Scenes().activeSceneName() == "title") showIntro();
}

void GameControl::showIntro() {
  if (InRange(introNames.size(), activeIntro)) CrossFadeMenuRider(introNames[activeIntro], 0.1f);
}

void GameControl::showGrab(int whichID) {
  if (InRange(grabNames.size(), whichID)) CrossFadeMenuRider(grabNames[whichID], 0.5f);
}

void GameControl::showGrabByName(const std::string& whichName) { CrossFadeMenuRider(whichName, 0.5f); }

void GameControl::updateGrab(int whichID, int whichSlot) {
  if (!InRange(grabs.size(), whichID) || !InRange(activeGrabs.size(), whichSlot) || whichSlot >= ItemState::grabSlots) return;
  for (size_t i = 0; i < grabNames.size() && i < grabs.size(); ++i) {
    if (grabNames[i] == activeGrabs[whichSlot]) {
      grabs[i] = ItemState::owned;  // the grab leaving the slot stays owned
      break;
    }
  }
  if (InRange(grabNames.size(), whichID)) activeGrabs[whichSlot] = grabNames[whichID];
  grabs[whichID] = ItemState::InGrabSlot(whichSlot);
  SavePrefs();
}

void GameControl::initGrabs() {
  if (activeGrabs.size() < ItemState::grabSlots) activeGrabs.resize(ItemState::grabSlots);
  for (size_t i = 0; i < grabs.size() && i < grabNames.size(); ++i) {
    int slot = ItemState::GrabSlotOf(grabs[i]);
    if (slot >= 0) activeGrabs[static_cast<size_t>(slot)] = grabNames[i];
  }
}

void GameControl::showHint() { hintCounter = 120; }  // 2 s

void GameControl::resetAll() {
  if (GamePrefs* prefs = pl::FindObjectOfType<GamePrefs>()) prefs->ResetPrefs();
  activeOutfit = 0;
  activeBoard = 0;
  activeIntro = 0;
  previewOutfit(0);
  previewBoard(0);
  initGrabs();
}

void GameControl::unlockAll() {
  if (GamePrefs* prefs = pl::FindObjectOfType<GamePrefs>()) prefs->UnlockPrefs();
}

}  // namespace powderline
