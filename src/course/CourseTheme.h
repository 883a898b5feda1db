#pragma once
// The look of a course theme: colours of snow, trees and decorations, how
// thick the forest grows, which kinds of tree make it and which props line
// the course. The sky, fog and sun belong to the scene (its Environment and
// Light); the course bakes that sun into its colours when it is built.
#include <array>
#include <string>

#include "platform/core/Math.h"

namespace powderline {

enum class TreeKind { Pine, Spruce, SnowFir, Bare, Decorated };

struct CourseTheme {
  std::string name = "alpine";
  pl::Color snow{1, 1, 1, 1};          // albedo of the snow (times its texture)
  pl::Color snowShade{0.80f, 0.86f, 0.97f, 1};  // hollows and the forest floor
  pl::Color needles{0.12f, 0.30f, 0.19f, 1};
  pl::Color needlesDark{0.06f, 0.16f, 0.11f, 1};  // under each tier
  pl::Color treeSnow{0.96f, 0.98f, 1.0f, 1};      // snow lying on the branches
  float treeSnowAmount = 0.8f;  // 0 = bare green tiers, 1 = white to the tips
  pl::Color bark{0.36f, 0.25f, 0.18f, 1};
  pl::Color flagA{0.92f, 0.16f, 0.12f, 1};
  pl::Color flagB{0.12f, 0.35f, 0.9f, 1};
  pl::Color rock{0.45f, 0.47f, 0.52f, 1};
  pl::Color wood{0.55f, 0.36f, 0.22f, 1};  // fences and cabins
  // The forest's mix: each tree draws one of these four.
  std::array<TreeKind, 4> trees{TreeKind::Pine, TreeKind::Spruce, TreeKind::SnowFir, TreeKind::Pine};
  float forest = 1.0f;  // trees per 70 square units of wall
  float rocks = 1.0f;   // rocks per 900 square units of wall
  bool flags = true;    // marker poles along both edges
  bool lamps = false;   // lamp posts along both edges (night)
  bool gifts = false;   // wrapped boxes among the trees (holiday)
  bool lights = false;  // strings of coloured lights on the fences (holiday)
  bool graves = false;  // tombstones, crosses and lanterns among the trees (graveyard)
  bool park = false;    // fun boxes and banners beside the course (rail park)
  bool lift = true;     // a chairlift up one wall, with its pylons
  bool cabins = true;   // huts up the walls
  float lampLight = 0;  // how far each lamp's pool of light reaches on the snow, world units

  // A known name, else the alpine look.
  static CourseTheme Named(const std::string& name);
};

}  // namespace powderline
