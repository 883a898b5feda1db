/*
 * Builds a theme by starting from the member defaults of CourseTheme and overwriting the fields in
 * which the named look differs. A field that a branch leaves out therefore keeps its alpine value,
 * and changing a default in the struct also changes every theme that doesn't set that field.
 */
#include "course/CourseTheme.h"

namespace powderline {

CourseTheme CourseTheme::Named(const std::string& name) {
  CourseTheme t;
  // Stored before the name is checked; the last branch puts "alpine" back, so a caller never reads
  // an unknown name from the result.
  t.name = name;
  if (name == "forest") {
    t.needles = {0.11f, 0.29f, 0.17f, 1};
    // Repeating a kind is how a theme weights its mix: spruce fills two of the four slots here.
    t.trees = {TreeKind::Spruce, TreeKind::Pine, TreeKind::Spruce, TreeKind::SnowFir};
    t.forest = 1.7f;
    t.rocks = 0.6f;
    t.lift = false;
  } else if (name == "dusk") {
    t.snow = {1.0f, 0.96f, 0.93f, 1};
    t.snowShade = {0.78f, 0.74f, 0.92f, 1};
    t.needles = {0.12f, 0.25f, 0.22f, 1};
    t.treeSnow = {1.0f, 0.93f, 0.9f, 1};
    t.flagA = {1.0f, 0.55f, 0.1f, 1};
    t.flagB = {0.55f, 0.2f, 0.75f, 1};
    t.trees = {TreeKind::Pine, TreeKind::Bare, TreeKind::Spruce, TreeKind::Pine};
  } else if (name == "night") {
    t.snow = {0.9f, 0.93f, 1.0f, 1};
    t.snowShade = {0.62f, 0.68f, 0.9f, 1};
    t.needles = {0.08f, 0.19f, 0.16f, 1};
    t.flags = false;
    t.lamps = true;
    t.lampLight = 11;
    t.lift = false;
  } else if (name == "graveyard") {
    t.snow = {0.86f, 0.9f, 1.0f, 1};
    t.snowShade = {0.58f, 0.62f, 0.84f, 1};
    t.needles = {0.07f, 0.15f, 0.14f, 1};
    t.treeSnowAmount = 0.45f;
    t.bark = {0.2f, 0.17f, 0.16f, 1};
    t.trees = {TreeKind::Bare, TreeKind::Spruce, TreeKind::Bare, TreeKind::Bare};
    t.rock = {0.38f, 0.38f, 0.42f, 1};
    t.flags = false;
    t.graves = true;
    // The lamps flag stays false in this branch, so a light reach is set without asking for lamp
    // posts along the edges.
    t.lampLight = 8;
    t.lift = false;
    t.forest = 0.8f;
  } else if (name == "holiday") {
    t.flagA = {0.9f, 0.1f, 0.1f, 1};
    t.flagB = {0.1f, 0.65f, 0.25f, 1};
    t.treeSnowAmount = 0.9f;
    t.trees = {TreeKind::Decorated, TreeKind::SnowFir, TreeKind::Pine, TreeKind::Decorated};
    t.gifts = true;
    t.lights = true;
  } else if (name == "railpark") {
    t.forest = 0.5f;
    t.rocks = 0.3f;
    t.flagB = {0.1f, 0.1f, 0.1f, 1};
    t.park = true;
  } else {
    t.name = "alpine";
  }
  return t;
}

}  // namespace powderline
