#pragma once
// The text of one save slot: seven sections, each a marker line and its data
// lines, lines separated by a single line feed and none after the last:
//
//   :tokens:   one line, the token balance
//   :missions: one line per mission (0 locked, 1 unlocked)
//   :scores:   one line per mission (best score)
//   :medals:   one line per mission (0 none, 1 gold, 2 silver, 3 bronze)
//   :boards:   one line per item id (0 not owned, 1 owned, 10 in use)
//   :outfits:  one line per item id (as boards)
//   :grabs:    one line per grab id (0, 1, or 10/20/30/40 for grab slot 0..3)
//
// Data lines are 32-bit signed decimal integers. Reading applies the document
// onto the lists as they stand: missing lines leave entries as they were, lines
// beyond a list's length are ignored. A line that would be applied but is not a
// whole number is skipped (its entry keeps its value) and reported, and reading
// goes on, so one damaged line never costs the rest of the progress. A
// section whose marker never appears (missing, misspelt, or cut off with the
// end of the document) and a section with fewer lines than its list are
// reported too: they leave entries at the values they had.
#include <string>
#include <string_view>
#include <vector>

namespace powderline {

// The progress a slot carries, plus the in-use ids the reading finds.
struct SlotContent {
  int tokens = 0;
  std::vector<int> missions, scores, medals, boards, outfits, grabs;
  int activeBoard = 0;   // the last board entry read as 10
  int activeOutfit = 0;  // the last outfit entry read as 10
};

struct SlotReadReport {
  // 1-based numbers of the lines that were skipped because they were not
  // whole numbers, or were data lines before any marker.
  std::vector<int> unreadLines;
  // Markers (":scores:") of the sections that never appeared, and of those
  // that ended before their list did.
  std::vector<std::string> missingSections, shortSections;
  bool complete() const { return unreadLines.empty() && missingSections.empty() && shortSections.empty(); }
};

class SlotDocument {
 public:
  static std::string Write(const SlotContent& content);
  static SlotReadReport Read(std::string_view text, SlotContent& into);
  // A decimal 32-bit signed integer with an optional sign; white space before
  // and after is allowed. False (out untouched) for anything else.
  static bool ParseNumber(std::string_view line, int& out);
};

}  // namespace powderline
