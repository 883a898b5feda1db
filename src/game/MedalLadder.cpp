/*
 * Turns mission thresholds and run results into medal codes. Of picks one unit with its three
 * thresholds, RunValue reduces a run to a number in that unit, and MedalFor and NextThreshold
 * compare that number with them.
 */
#include "game/MedalLadder.h"

#include "game/MissionControl.h"
#include "platform/core/Runtime.h"

namespace powderline {

MedalLadder MedalLadder::Of(const MissionControl& m) {
  MedalLadder l;
  // One positive time threshold is enough to choose time, even when pickup thresholds are set too.
  if (m.goldTime > 0 || m.silverTime > 0 || m.bronzeTime > 0) {
    l.unit = Unit::SecondsLeft;
    l.gold = m.goldTime, l.silver = m.silverTime, l.bronze = m.bronzeTime;
  } else if (m.goldPickups > 0 || m.silverPickups > 0 || m.bronzePickups > 0) {
    l.unit = Unit::Pickups;
    l.gold = m.goldPickups, l.silver = m.silverPickups, l.bronze = m.bronzePickups;
  } else {
    l.gold = m.goldScore, l.silver = m.silverScore, l.bronze = m.bronzeScore;
  }
  return l;
}

int MedalLadder::MedalFor(int value) const {
  if (value >= gold) return 1;
  if (value >= silver) return 2;
  if (value >= bronze) return 3;
  return 0;
}

MedalLadder MedalLadder::Current() {
  if (MissionControl* def = pl::FindObjectOfType<MissionControl>()) return Of(*def);
  return {};
}

int MedalLadder::NextThreshold(int value, int* medal) const {
  const int now = MedalFor(value);
  // Codes fall as medals improve: with 10000/5000/2000, 6000 earns 2, so next is 1 and 10000 is
  // returned.
  const int next = now == 0 ? 3 : now - 1;
  if (medal) *medal = next;
  return next == 3 ? bronze : next == 2 ? silver : next == 1 ? gold : 0;
}

int MedalLadder::RunValue(int score, int pickups, float wordTimeLeft) const {
  switch (unit) {
    case Unit::Pickups: return pickups;
    // Negative means the word was not completed; 12.9 seconds counts as 12.
    case Unit::SecondsLeft: return wordTimeLeft < 0 ? 0 : static_cast<int>(wordTimeLeft);
    default: return score;
  }
}

const char* MedalLadder::UnitId() const {
  switch (unit) {
    case Unit::Pickups: return "pickups";
    case Unit::SecondsLeft: return "seconds_left";
    default: return "points";
  }
}

const char* MedalLadder::TipId() const {
  switch (unit) {
    case Unit::Pickups: return "next_star_pickups";
    case Unit::SecondsLeft: return "next_star_time";
    default: return "next_star";
  }
}

int MedalLadder::Better(int a, int b) {
  // No medal is 0, the smallest code, so it must be handled before the comparison.
  if (a == 0) return b;
  if (b == 0) return a;
  return a < b ? a : b;
}

}  // namespace powderline
