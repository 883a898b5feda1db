/*
 * Turns play totals into whole percentages: the entry overload picks the total its measure names
 * and hands it to the numeric one. UnlockedItems derives one of those totals from the ownership
 * lists.
 */
#include "services/Achievements.h"

#include <algorithm>

#include "persistence/ItemState.h"

namespace powderline {

int Achievements::Progress(long long measure, long long full) {
  // Handled before the division: a full of 0 gives 100 for a positive measure and 0 otherwise.
  if (full <= 0 || measure <= 0) return measure > 0 ? 100 : 0;
  if (measure >= full) return 100;
  return static_cast<int>(measure * 100 / full);  // below full: no overflow, truncated
}

int Achievements::Progress(const Entry& e, const Measures& m) {
  switch (e.measure) {
    case Measure::Stars: return Progress(m.totalStars, e.full);
    case Measure::PlaySeconds: return Progress(m.elapsedtime, e.full);
    case Measure::Tokens: return Progress(m.tokens, e.full);
    case Measure::UnlockedItems: return Progress(m.unlockedItems, e.full);
  }
  return 0;
}

long long Achievements::UnlockedItems(const std::vector<int>& boards, const std::vector<int>& outfits,
                                      const std::vector<int>& grabs) {
  auto count = [](const std::vector<int>& list, size_t from) {
    // A list no longer than the skipped part counts 0, which also keeps the start iterator within
    // the list.
    if (list.size() <= from) return 0LL;
    return static_cast<long long>(std::count_if(list.begin() + static_cast<long>(from), list.end(), [](int v) { return v >= ItemState::owned; }));
  };
  return count(boards, 1) + count(outfits, 1) + count(grabs, ItemState::grabSlots);
}

}  // namespace powderline
