/*
 * Moves a player's progress between the SlotProgress owner in the scene and a text document for
 * each save slot. Start finds the owner, restores the last slot number, fixes the path prefix and
 * reads the slot. The document lives in a file or in a settings row, depending on saveToFile, and
 * filePath serves as file name or settings key accordingly. Reading an empty slot resets it to
 * starting values and stores them, while a damaged document is copied to a backup key before play
 * goes on.
 */
#include "persistence/GamePrefs.h"

#include <algorithm>

#include "persistence/SettingsKeys.h"
#include "persistence/SlotDocument.h"
#include "persistence/SlotProgress.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "persistence/ItemState.h"

namespace powderline {

void GamePrefs::Configure(pl::ComponentData& d) { d.Read("saveToFile", saveToFile); }

void GamePrefs::Start() {
  std::vector<SlotProgress*> owners = pl::FindObjectsOfType<SlotProgress>();
  // Kept as a component and cast back by Progress on every use, so the methods that need the owner
  // test for null and do nothing without one.
  owner = owners.empty() ? nullptr : dynamic_cast<pl::Component*>(owners.front());
  // The slot chosen last comes back at the next launch.
  auto& store = pl::Runtime::Current().settings();
  if (SlotProgress* p = Progress(); p && store.HasKey(SettingsKeys::gameSlot)) {
    int slot = store.GetInt(SettingsKeys::gameSlot, p->gameSlot);
    // A stored number outside 0..kMaxSlot is ignored and the owner keeps the slot it came with.
    if (slot >= 0 && slot <= SettingsKeys::kMaxSlot) p->gameSlot = slot;
  }
  // The prefix must be known before ReadSlot, which builds filePath from it.
  FindDocPath();
  ReadSlot();
}

SlotProgress* GamePrefs::Progress() const { return dynamic_cast<SlotProgress*>(owner.get()); }

void GamePrefs::FindDocPath() {
  // Files go to the data folder; an empty prefix would put them at the root
  // of the file system.
  docPath = saveToFile ? pl::Application::DataFolder() : "";
  fileSlotPath = docPath + "/gameslot.txt";
}

// Must run again whenever gameSlot changes, since reads and writes go to filePath and not to the
// slot number. Without an owner the old path stays.
void GamePrefs::SetFilePath() {
  if (SlotProgress* gc = Progress()) filePath = docPath + SettingsKeys::Slot(gc->gameSlot);
}

void GamePrefs::ReadSlot() {
  if (!Progress()) return;
  SetFilePath();
  ReadPrefs();
}

void GamePrefs::WriteSlot() { SetFilePath(); }

// A missing file and a missing settings row both come back as "", which ReadPrefs treats as a new
// slot.
std::string GamePrefs::ReadDocument() const {
  if (saveToFile) return pl::ReadFileText(filePath).value_or("");
  return pl::Runtime::Current().settings().GetString(filePath, "");
}

// `key` is a full file path or a settings key, built by the caller with docPath in front. A failed
// file write is only logged; the caller is not told.
void GamePrefs::StoreDocument(const std::string& key, const std::string& text) const {
  if (saveToFile) {
    if (!pl::WriteFileAtomic(key, text)) pl::Log::Write("GamePrefs: cannot write " + key);
    return;
  }
  pl::Runtime::Current().settings().SetString(key, text);
}

// Three outcomes: a row that is not text is backed up and the slot reset, an empty document resets
// the slot, and anything else is read into the owner, with a backup if parts could not be read.
void GamePrefs::ReadPrefs() {
  SlotProgress* gc = Progress();
  if (!gc) return;
  std::string text = ReadDocument();
  const std::string slot = "GamePrefs: slot " + std::to_string(gc->gameSlot);
  const std::string backup = docPath + SettingsKeys::SlotBackup(gc->gameSlot);
  // GetString hands back the "\x01" default although the key exists, which shows that the row is
  // not a string. A row holding an empty string returns "" instead and takes the plain reset
  // below.
  if (text.empty() && !saveToFile && pl::Runtime::Current().settings().HasKey(filePath) &&
      pl::Runtime::Current().settings().GetString(filePath, "\x01") == "\x01") {
    // The row holds a number where the document should be: keep it before
    // the starting values overwrite it.
    std::string kept = std::to_string(pl::Runtime::Current().settings().GetInt(filePath, 0));
    pl::Log::Write(slot + ": the stored document is not a text; it is kept as " + backup);
    StoreDocument(backup, kept);
    ResetPrefs();
  } else if (text.empty()) {
    ResetPrefs();
  } else {
    tempFile.clear();
    // Splits at each line feed and keeps empty pieces: "a\nb" gives two lines, and "a\n" gives "a"
    // and "".
    for (size_t pos = 0;;) {
      size_t nl = text.find('\n', pos);
      tempFile.push_back(text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos));
      if (nl == std::string::npos) break;
      pos = nl + 1;
    }
    // Starts from the owner's present values, so whatever the reader cannot fill in keeps them
    // instead of turning to zero.
    SlotContent c{gc->tokens, gc->missions, gc->scores, gc->medals, gc->boards, gc->outfits, gc->grabs,
                  gc->activeBoard, gc->activeOutfit};
    SlotReadReport report = SlotDocument::Read(text, c);
    gc->tokens = c.tokens;
    gc->missions = std::move(c.missions);
    gc->scores = std::move(c.scores);
    gc->medals = std::move(c.medals);
    gc->boards = std::move(c.boards);
    gc->outfits = std::move(c.outfits);
    gc->grabs = std::move(c.grabs);
    gc->activeBoard = c.activeBoard;
    gc->activeOutfit = c.activeOutfit;
    if (!report.complete()) {
      // Keep the document as it was found: the next save rewrites the slot
      // from what could be read.
      std::string lines;
      for (int n : report.unreadLines) lines += (lines.empty() ? "" : ", ") + std::to_string(n);
      if (!lines.empty()) pl::Log::Write(slot + " line " + lines + " unreadable, skipped");
      for (const std::string& s : report.missingSections)
        pl::Log::Write(slot + ": section " + s + " missing, its entries keep their values");
      for (const std::string& s : report.shortSections)
        pl::Log::Write(slot + ": section " + s + " cut short, its last entries keep their values");
      pl::Log::Write(slot + ": the document is kept as " + backup);
      StoreDocument(backup, text);
    }
  }
  // Worked out from the progress just read or reset, so it comes last and overrides the value
  // ResetPrefs set.
  gc->allGold = gc->checkGold();
}

// Does nothing until SetFilePath has run with an owner, as there is no key to store under before
// that.
void GamePrefs::WritePrefs() {
  SlotProgress* gc = Progress();
  if (!gc || filePath.empty()) return;
  SlotContent c{gc->tokens, gc->missions, gc->scores, gc->medals, gc->boards, gc->outfits, gc->grabs, 0, 0};
  StoreDocument(filePath, SlotDocument::Write(c));
}

// Puts the owner back to a new game and stores it at once, replacing the document at filePath.
// List lengths stay as the scene set them, apart from activeGrabs, which may grow. ReadPrefs
// therefore makes its backup before calling this.
void GamePrefs::ResetPrefs() {
  SlotProgress* gc = Progress();
  if (!gc) return;
  gc->tokens = 0;
  gc->allGold = false;
  tempLength = static_cast<int>(gc->missions.size());
  for (size_t i = 0; i < gc->missions.size(); ++i) {
    gc->missions[i] = 0;
    // The lists may differ in length, so each one is checked against its own size.
    if (i < gc->scores.size()) gc->scores[i] = 0;
    if (i < gc->medals.size()) gc->medals[i] = 0;
  }
  pl::Log::Write("ResetPrefs mission count: " + std::to_string(tempLength));
  // A new game opens with the first mission at 1 and the rest at 0.
  if (!gc->missions.empty()) gc->missions[0] = 1;
  for (size_t i = 0; i < gc->boards.size(); ++i) {
    gc->boards[i] = ItemState::notOwned;
    if (i < gc->outfits.size()) gc->outfits[i] = ItemState::notOwned;
  }
  gc->activeBoard = 0;
  gc->activeOutfit = 0;
  if (!gc->boards.empty()) gc->boards[0] = ItemState::inUse;
  if (!gc->outfits.empty()) gc->outfits[0] = ItemState::inUse;
  std::fill(gc->grabs.begin(), gc->grabs.end(), ItemState::notOwned);
  // The first grabs go into the slots in order, grab 0 in slot 0 and so on, stopping early if the
  // list is shorter than the number of slots.
  for (int i = 0; i < ItemState::grabSlots && i < static_cast<int>(gc->grabs.size()); ++i) gc->grabs[i] = ItemState::InGrabSlot(i);
  // Only grows the list, so the name assignments in the next loop stay in range.
  if (gc->activeGrabs.size() < ItemState::grabSlots) gc->activeGrabs.resize(ItemState::grabSlots);
  for (size_t i = 0; i < ItemState::grabSlots && i < gc->grabNames.size(); ++i) gc->activeGrabs[i] = gc->grabNames[i];
  WritePrefs();
}

// Changes the owner in memory only; nothing is stored until WritePrefs is called.
void GamePrefs::UnlockPrefs() {
  SlotProgress* gc = Progress();
  if (!gc) return;
  gc->tokens = 100000;
  gc->allGold = false;
  size_t n = gc->missions.size();
  // assign also resizes, so medals and scores end up exactly as long as missions.
  gc->missions.assign(n, 1);
  gc->medals.assign(n, 1);
  if (n > 0) gc->medals[0] = 3;  // bronze, so the all-gold reward does not fire
  gc->scores.assign(n, 0);
  // Everything owned but the last entry of each list; the first n entries in
  // use (board and outfit 0; grabs 0..3 in slots 0..3).
  auto fill = [](std::vector<int>& list, size_t inUseCount) {
    // A count of 1 means a single choice marked inUse; a larger count marks numbered grab slots.
    // With four slots, six grabs become slots 0 to 3, then one owned and one not owned.
    for (size_t i = 0; i < list.size(); ++i)
      list[i] = i < inUseCount ? (inUseCount == 1 ? ItemState::inUse : ItemState::InGrabSlot(static_cast<int>(i))) : ItemState::owned;
    // Runs after the loop and so wins over it: a list with a single entry ends as not owned.
    if (!list.empty()) list.back() = ItemState::notOwned;
  };
  tempLength = static_cast<int>(gc->boards.size());
  fill(gc->boards, 1);
  fill(gc->outfits, 1);
  fill(gc->grabs, ItemState::grabSlots);
}

}  // namespace powderline
