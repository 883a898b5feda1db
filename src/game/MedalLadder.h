#pragma once
// What a mission's medals count and where they start. A score mission counts
// points; a pickup mission counts the pickups collected; a letters mission
// counts the whole seconds left on the clock when the word was complete.
// A mission without pickup or time thresholds uses its score thresholds, so
// older scenes judge as they always did.
#include <string>

namespace powderline {

class MissionControl;

struct MedalLadder {
  enum class Unit { Points, Pickups, SecondsLeft };
  Unit unit = Unit::Points;
  int gold = 10000, silver = 5000, bronze = 2000;

  static MedalLadder Of(const MissionControl& mission);
  // The medal code (1 gold, 2 silver, 3 bronze, 0 none) that a value earns.
  int MedalFor(int value) const;
  // The threshold of the next better medal above `medal` (0 when gold).
  int NextAbove(int medal) const;
  // The string id of the end-screen tip for this unit ("{0}" the threshold).
  const char* TipId() const;
  // Of two medal codes, the better one (gold beats silver beats bronze beats none).
  static int Better(int a, int b);
};

}  // namespace powderline
