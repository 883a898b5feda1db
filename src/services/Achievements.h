#pragma once
// The ten achievements and how far along each one is. Progress is a whole
// percentage, measure / full x 100 cut to 0..100 and truncated, computed in
// whole numbers so that 29 of 30 stars is 96 and 30 of 30 is 100 exactly.
#include <array>
#include <string>
#include <vector>

namespace powderline {

class Achievements {
 public:
  enum class Measure { Stars, PlaySeconds, Tokens, UnlockedItems };
  struct Entry {
    const char* key;
    Measure measure;
    long long full;  // the measure at 100 %
  };
  // In reporting order.
  static constexpr std::array<Entry, 10> kTable{{
      {"3star10", Measure::Stars, 30},
      {"3star20", Measure::Stars, 60},
      {"3star30", Measure::Stars, 90},
      {"time1", Measure::PlaySeconds, 3600},
      {"time2", Measure::PlaySeconds, 18000},
      {"time3", Measure::PlaySeconds, 36000},
      {"tokenssaved", Measure::Tokens, 1000000},
      {"unlock10", Measure::UnlockedItems, 10},
      {"unlock20", Measure::UnlockedItems, 20},
      {"unlock30", Measure::UnlockedItems, 30},
  }};

  struct Measures {
    long long totalStars = 0, elapsedtime = 0, tokens = 0, unlockedItems = 0;
  };

  static int Progress(long long measure, long long full);
  static int Progress(const Entry& e, const Measures& m);
  // Owned items beyond the starting ones: boards and outfits from index 1 on,
  // grabs from index 4 on, each entry of 1 or more counting once.
  static long long UnlockedItems(const std::vector<int>& boards, const std::vector<int>& outfits,
                                 const std::vector<int>& grabs);
};

}  // namespace powderline
