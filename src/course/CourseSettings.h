#pragma once
// What a course is made from: the scene's CourseGenerator settings. Every
// course is a slope that repeats every `loopLength` units down the fall line
// (+z), so the same settings always give the same course.
//
// Units: world units and degrees. x runs across the course (0 = centre line,
// + to the rider's right), z down the fall line from "RampA" (z = 0) to
// "RampB" (z = loopLength).
#include <string>
#include <vector>

namespace powderline {

// One placed feature of the course, from the scene's "features" list:
//   {"kind": "kicker", "z": 120, "x": 0}
// kinds: "kicker" and "table" (snow ramps, "Track"), "rail" and "ledge"
// (grind objects), "pickups", "airPickups", "letters" (rows of collectibles),
// "crate" (a hint crate), "hint" (a pickup that opens the hint), "trees" (a
// clump of trees), "flags" (a gate of marker flags).
struct CourseFeature {
  std::string kind;
  float z = 0;
  float x = 0;
  float length = 0;  // along the feature; 0 = the kind's own default
  float width = 0;   // across; 0 = default
  float height = 0;  // lip or rail height, or a row's height above the snow; 0 = default
  float angle = 0;   // yaw from the fall line, degrees (rails, ledges, rows)
  int count = 0;     // items in a row, trees in a clump; 0 = default
  float spacing = 0; // between items of a row; 0 = default
};

struct CourseSettings {
  int seed = 1;
  float loopLength = 640;  // z from "RampA" to "RampB"
  float slope = 14;        // mean fall-line angle, degrees
  float width = 44;        // rideable width between the banks
  float bumpiness = 0.5f;  // height of the small bumps; the long rolls are three times as tall
  float banks = 4;         // how far the sides have risen at the edge of the rideable width
  std::string theme = "alpine";  // "alpine", "forest", "dusk", "night", "holiday", "railpark"
  float treeDensity = 1;   // times the theme's own density
  float startZ = 14;       // where "DummyStart" stands
  float before = 70;       // course built above "RampA" (seen while the camera orbits)
  float after = 300;       // course built below "RampB", a copy of the start stretch
  std::vector<CourseFeature> features;
  // Templates (resources/prefabs) of the collectibles.
  std::string pickupPrefab = "Pickup";
  std::string airPickupPrefab = "AirPickup";
  std::string letterPrefab = "LetterPickup";
  std::string cratePrefab = "HintCrate";
  std::string hintPrefab = "HintPickup";
};

}  // namespace powderline
