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

// Defaults of each feature kind, used where a feature leaves a field at 0.
// Scene data may override any of them under "featureDefaults":
//   "featureDefaults": {"kicker": {"width": 8, "height": 1.2}}
// Ranges a designer can use: width 0.05-40, length 1-200, height 0.1-12,
// count 1-40, spacing 0.5-60 (units as named per field below).
struct FeatureDefaults {
  float width = 0;    // world units across
  float length = 0;   // world units along
  float height = 0;   // world units: lip, rail top, or a row's height above the snow
  int count = 0;      // items in a row, trees in a clump
  float spacing = 0;  // world units between items of a row
};

struct FeatureDefaultTable {
  //                           width  length height count spacing
  FeatureDefaults kicker{7.0f, 10.0f, 1.0f, 0, 0};
  FeatureDefaults table{9.0f, 30.0f, 1.3f, 0, 0};
  FeatureDefaults rail{0.12f, 16.0f, 0.6f, 0, 0};
  FeatureDefaults ledge{0.8f, 14.0f, 0.7f, 0, 0};
  FeatureDefaults pickups{0, 0, 1.2f, 5, 7.0f};
  FeatureDefaults airPickups{0, 0, 5.5f, 4, 9.0f};  // height: the top of the arc
  FeatureDefaults letters{0, 0, 1.6f, 1, 10.0f};
  FeatureDefaults crate{0, 0, 1.0f, 1, 0};
  FeatureDefaults hint{0, 0, 1.4f, 1, 0};
  FeatureDefaults trees{6.0f, 0, 0, 6, 0};  // width: the clump's radius
  FeatureDefaults flags{12.0f, 0, 0, 0, 0}; // width: between the two poles

  // The entry of a feature kind, or null for an unknown kind.
  FeatureDefaults* Find(const std::string& kind);
  const FeatureDefaults* Find(const std::string& kind) const {
    return const_cast<FeatureDefaultTable*>(this)->Find(kind);
  }
};

struct CourseSettings {
  int seed = 1;
  float loopLength = 640;  // z from "RampA" to "RampB"
  float slope = 14;        // mean fall-line angle, degrees
  float width = 44;        // rideable width between the banks
  float bumpiness = 0.5f;  // height of the small bumps; the long rolls are three times as tall
  float banks = 4;         // how far the sides have risen at the edge of the rideable width
  std::string theme = "alpine";  // "alpine", "forest", "dusk", "night", "holiday", "railpark"
  float treeDensity = 1;   // times the theme's own density (0-4)
  // The ground beyond the rideable width (the rideable width itself is the
  // same for every profile): "valley" (walls on both sides), "gully" (a
  // narrow run between steep forested walls), "bowl" (wide, gently rising
  // sides), "ridge" (low berms, then the ground falls away on both sides),
  // "view" (a wall on the left, the ground falling away on the right).
  std::string profile = "valley";
  float wallRun = 0;       // world units of ground built beyond each bank, 20-160; 0 = the profile's own
  float startZ = 14;       // where "DummyStart" stands
  float before = 70;       // course built above "RampA" (seen while the camera orbits)
  float after = 300;       // course built below "RampB", a copy of the start stretch
  std::vector<CourseFeature> features;
  FeatureDefaultTable featureDefaults;
  // Templates (resources/prefabs) of the collectibles.
  std::string pickupPrefab = "Pickup";
  std::string airPickupPrefab = "AirPickup";
  std::string letterPrefab = "LetterPickup";
  std::string cratePrefab = "HintCrate";
  std::string hintPrefab = "HintPickup";
};

}  // namespace powderline
