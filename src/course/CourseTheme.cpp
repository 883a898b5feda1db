#include "course/CourseTheme.h"

namespace powderline {

CourseTheme CourseTheme::Named(const std::string& name) {
  CourseTheme t;
  t.name = name;
  if (name == "forest") {
    t.needles = {0.12f, 0.31f, 0.18f, 1};
    t.treeSnowAmount = 0.35f;
    t.forest = 1.7f;
    t.rocks = 0.6f;
  } else if (name == "dusk") {
    t.snow = {1.0f, 0.95f, 0.92f, 1};
    t.snowShade = {0.7f, 0.68f, 0.86f, 1};
    t.needles = {0.12f, 0.26f, 0.22f, 1};
    t.treeSnow = {1.0f, 0.9f, 0.86f, 1};
    t.flagA = {1.0f, 0.55f, 0.1f, 1};
    t.flagB = {0.55f, 0.2f, 0.75f, 1};
  } else if (name == "night") {
    t.snow = {0.8f, 0.85f, 1.0f, 1};
    t.snowShade = {0.5f, 0.55f, 0.75f, 1};
    t.needles = {0.08f, 0.18f, 0.16f, 1};
    t.treeSnowAmount = 0.4f;
    t.flags = false;
    t.lamps = true;
  } else if (name == "holiday") {
    t.flagA = {0.9f, 0.1f, 0.1f, 1};
    t.flagB = {0.1f, 0.65f, 0.25f, 1};
    t.treeSnowAmount = 0.7f;
    t.gifts = true;
  } else if (name == "railpark") {
    t.forest = 0.5f;
    t.rocks = 0.3f;
    t.flagB = {0.1f, 0.1f, 0.1f, 1};
  } else {
    t.name = "alpine";
  }
  return t;
}

}  // namespace powderline
