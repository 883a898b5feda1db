// Feeds arbitrary bytes to the slot reader as a slot document. Checks what
// must hold for any document: the lists keep their lengths, the in-use ids
// stay ids of their lists (or what they were), and whatever was read writes
// out and reads back to the same progress.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "persistence/SlotDocument.h"

namespace {

powderline::SlotContent Starting() {
  powderline::SlotContent c;
  c.tokens = 900;
  c.missions = {1, 0, 0};
  c.scores = {0, 0, 0};
  c.medals = {0, 0, 0};
  c.boards = {10, 0, 0, 0};
  c.outfits = {10, 0, 0, 0};
  c.grabs = {10, 20, 30, 40, 0, 0};
  return c;
}

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  powderline::SlotContent c = Starting();
  const powderline::SlotContent before = c;
  powderline::SlotDocument::Read(text, c);

  Check(c.missions.size() == before.missions.size() && c.scores.size() == before.scores.size() &&
        c.medals.size() == before.medals.size() && c.boards.size() == before.boards.size() &&
        c.outfits.size() == before.outfits.size() && c.grabs.size() == before.grabs.size());
  Check(c.activeBoard >= 0 && static_cast<size_t>(c.activeBoard) < c.boards.size());
  Check(c.activeOutfit >= 0 && static_cast<size_t>(c.activeOutfit) < c.outfits.size());

  powderline::SlotContent again = Starting();
  auto report = powderline::SlotDocument::Read(powderline::SlotDocument::Write(c), again);
  Check(report.complete());
  Check(again.tokens == c.tokens && again.missions == c.missions && again.scores == c.scores &&
        again.medals == c.medals && again.boards == c.boards && again.outfits == c.outfits && again.grabs == c.grabs);
  return 0;
}
