#pragma once
// What a mission's medals count and where they start: the one place the
// judging, the briefing, the pause screen and the result screen read them
// from. A score mission counts points; a pickup mission counts the pickups
// collected; a letters mission counts the whole seconds left on the clock when
// the word was complete. A mission without pickup or time thresholds uses its
// score thresholds, so older scenes judge as they always did.
#include <string>

namespace powderline {

class MissionControl;

struct MedalLadder {
  enum class Unit { Points, Pickups, SecondsLeft };
  Unit unit = Unit::Points;
  int gold = 0, silver = 0, bronze = 0;

  static MedalLadder Of(const MissionControl& mission);
  // The loaded mission's ladder; all zero when no mission is loaded.
  static MedalLadder Current();
  // The medal code (1 gold, 2 silver, 3 bronze, 0 none) that a value earns.
  int MedalFor(int value) const;
  // The threshold of the next better medal than `value` earns (0 at gold),
  // and that medal's code.
  int NextThreshold(int value, int* medal = nullptr) const;
  // What a run is worth in this ladder's unit.
  int RunValue(int score, int pickups, float wordTimeLeft) const;
  // The string id of the unit ("points", "pickups", "seconds_left").
  const char* UnitId() const;
  // The string id of the end-screen tip for this unit ("{0}" the threshold).
  const char* TipId() const;
  // Of two medal codes, the better one (gold beats silver beats bronze beats none).
  static int Better(int a, int b);
};

}  // namespace powderline
