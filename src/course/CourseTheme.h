#pragma once
// The look of a course theme: colours of snow, trees and decorations, how
// thick the forest grows and which decorations line the course. The sky,
// fog and sun belong to the scene (its Environment and Light).
#include <string>

#include "platform/core/Math.h"

namespace powderline {

struct CourseTheme {
  std::string name = "alpine";
  pl::Color snow{1, 1, 1, 1};          // tint of the snow texture
  pl::Color snowShade{0.68f, 0.76f, 0.92f, 1};  // hollows and the foot of the walls
  pl::Color needles{0.1f, 0.27f, 0.16f, 1};
  pl::Color needlesDark{0.07f, 0.18f, 0.12f, 1};  // under each tier
  pl::Color treeSnow{0.93f, 0.96f, 1.0f, 1};      // snow lying on the tiers
  float treeSnowAmount = 0.3f;  // 0 = bare green tiers, 1 = white to the trunk
  pl::Color flagA{0.92f, 0.16f, 0.12f, 1};
  pl::Color flagB{0.12f, 0.35f, 0.9f, 1};
  pl::Color rock{0.45f, 0.47f, 0.52f, 1};
  float forest = 1.0f;  // trees per 70 square units of wall
  float rocks = 1.0f;   // rocks per 900 square units of wall
  bool flags = true;    // marker poles along both edges
  bool lamps = false;   // lamp posts (night)
  bool gifts = false;   // wrapped boxes among the trees (holiday)

  // A known name, else the alpine look.
  static CourseTheme Named(const std::string& name);
};

}  // namespace powderline
