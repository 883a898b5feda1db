#pragma once
// The save-slot store beside the game controller: reads a slot document into
// the controller's lists (its SlotProgress), writes them back, fills a slot with starting values
// and, on request, with developer values.
//
// Slot documents are strings in the settings store under their slot name
// ("/snowprefs0.txt"); with saveToFile they are files of that name in the
// data folder instead, replaced atomically. A document that cannot be read
// whole is copied under its backup name before the slot is written again.
//
// Order used by the controller: at start FindDocPath then ReadSlot; to save,
// WriteSlot then WritePrefs; to switch slots, WritePrefs (old), change
// gameSlot, WriteSlot, ReadPrefs (new).
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace powderline {

class SlotProgress;

class GamePrefs : public pl::Component {
 public:
  void FindDocPath();
  void ReadSlot();
  void WriteSlot();
  void ReadPrefs();
  void WritePrefs();
  void ResetPrefs();
  void UnlockPrefs();

  const std::string& documentPath() const { return filePath; }
  bool savesToFile() const { return saveToFile; }

  void Configure(pl::ComponentData& data) override;
  void Start() override;

 private:
  std::string ReadDocument() const;
  void StoreDocument(const std::string& key, const std::string& text) const;
  void SetFilePath();

  std::string docPath;       // folder in front of the slot name: "" for the settings store
  std::string filePath;      // docPath + "/snowprefs" + slot + ".txt"
  std::string fileSlotPath;  // docPath + "/gameslot.txt"; prepared, never read or written
  SlotProgress* Progress() const;

  pl::Ref<pl::Component> owner;  // the first SlotProgress found at start
  int tempLength = 0;
  std::vector<std::string> tempFile;  // the lines of the document read last
  bool saveToFile = false;
};

}  // namespace powderline
