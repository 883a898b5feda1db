/*
 * Lists the pictures and sounds the generator is expected to produce, with the properties each
 * must have. Images() joins numbered outfits and boards, fixed tables for the course and the UI,
 * and one entry per icon name; Sounds() is a single table. Nothing is read from disk or compared
 * here: both functions build a fresh list of plain records on each call. Paths and sizes are typed
 * in by hand, so they must be kept in step with the code that draws or renders each file.
 */
#include "Manifest.h"

#include "BoardTextures.h"
#include "IconTextures.h"
#include "OutfitTextures.h"

std::vector<ExpectedImage> Manifest::Images() {
  using A = ExpectedImage::Alpha;
  std::vector<ExpectedImage> list;
  // Ids run from 0, so a kCount of 25 gives outfit0.png to outfit24.png; raising the count extends
  // the list by itself.
  for (int i = 0; i < OutfitTextures::kCount; ++i) list.push_back({"textures/outfit" + std::to_string(i) + ".png", 256, 256, A::Opaque});
  for (int i = 0; i < BoardTextures::kCount; ++i) list.push_back({"textures/board" + std::to_string(i) + ".png", 256, 64, A::Cutout});
  // The two trailing flags are tileX and tileY, both false when left out. The skies repeat only
  // sideways, and the trail only along y. Cutout demands some fully transparent pixels: the trail
  // has them in its outermost columns, where its side fade reaches zero.
  const std::vector<ExpectedImage> course = {
      {"textures/snow.png", 512, 512, A::Opaque, true, true},
      {"textures/snow_detail.png", 256, 256, A::Opaque, true, true},
      {"textures/sky_day.png", 2048, 512, A::Cutout, true, false},
      {"textures/sky_dusk.png", 2048, 512, A::Cutout, true, false},
      {"textures/sky_night.png", 2048, 512, A::Cutout, true, false},
      {"textures/tree_pine.png", 256, 512, A::Cutout},
      {"textures/bark.png", 64, 64, A::Opaque, true, true},
      {"textures/rail.png", 64, 64, A::Opaque, true, true},
      {"textures/wood.png", 128, 128, A::Opaque, true, true},
      {"textures/blob_shadow.png", 128, 128, A::Cutout},
      {"textures/spark.png", 64, 64, A::Cutout},
      {"textures/spray.png", 64, 64, A::Cutout},
      {"textures/trail.png", 64, 64, A::Cutout, false, true},
      {"textures/pickup_coin.png", 128, 128, A::Cutout},
      {"textures/hint_crate.png", 128, 128, A::Opaque},
      {"textures/flare.png", 128, 128, A::Cutout},
      {"textures/fade.png", 8, 8, A::Opaque},
  };
  list.insert(list.end(), course.begin(), course.end());
  const std::vector<ExpectedImage> ui = {
      {"textures/ui/countdown3.png", 512, 512, A::Cutout},   {"textures/ui/countdown2.png", 512, 512, A::Cutout},
      {"textures/ui/countdown1.png", 512, 512, A::Cutout},   {"textures/ui/countdown_go.png", 512, 512, A::Cutout},
      {"textures/ui/medal_gold.png", 512, 512, A::Cutout},   {"textures/ui/medal_silver.png", 512, 512, A::Cutout},
      {"textures/ui/medal_bronze.png", 512, 512, A::Cutout}, {"textures/ui/star_full.png", 128, 128, A::Cutout},
      {"textures/ui/star_empty.png", 128, 128, A::Cutout},   {"textures/ui/padlock.png", 256, 256, A::Cutout},
      {"textures/ui/token.png", 128, 128, A::Cutout},        {"textures/ui/badge.png", 256, 256, A::Cutout},
      {"textures/ui/badge_x2.png", 256, 256, A::Cutout},     {"textures/ui/badge_x3.png", 256, 256, A::Cutout},
      {"textures/ui/badge_x4.png", 256, 256, A::Cutout},     {"textures/ui/badge_x5.png", 256, 256, A::Cutout},
      {"textures/ui/badge_x6.png", 256, 256, A::Cutout},     {"textures/ui/dot.png", 32, 32, A::Cutout},
      {"textures/ui/dot_filled.png", 32, 32, A::Cutout},     {"textures/ui/button.png", 256, 96, A::Cutout},
      {"textures/ui/panel.png", 256, 256, A::Cutout},        {"textures/ui/touch_stick.png", 256, 256, A::Cutout},
      {"textures/ui/touch_button.png", 128, 128, A::Cutout}, {"textures/ui/logo.png", 1024, 256, A::Cutout},
  };
  list.insert(list.end(), ui.begin(), ui.end());
  // kNames is a bare array without a length of its own, so kCount must not exceed its entries or
  // this loop reads past the end.
  for (int i = 0; i < IconTextures::kCount; ++i) {
    // The std::string has to come first, because two C strings cannot be joined with +.
    list.push_back({std::string("textures/ui/icon_") + IconTextures::kNames[i] + ".png", 128, 128, A::Cutout});
  }
  return list;
}

std::vector<ExpectedSound> Manifest::Sounds() {
  // Fields are path, channels, shortest and longest length in seconds, and the loop flag, false
  // when left out. The lengths are limits rather than exact values: a music loop of 16 four-beat
  // bars at 120 bpm lasts 64 * 0.5 = 32 seconds and fits 30 to 45. Only the music is stereo.
  return {
      {"audio/splash_pro.ogg", 1, 1.5, 3.0},     {"audio/FANFLUTE.ogg", 1, 1.5, 3.0},
      {"audio/medal.ogg", 1, 0.8, 2.5},          {"audio/board_slide.ogg", 1, 1.8, 2.2, true},
      {"audio/wipeout.ogg", 1, 0.6, 2.0},        {"audio/land.ogg", 1, 0.2, 0.8},
      {"audio/pickup.ogg", 1, 0.2, 0.8},
      {"audio/pickup_gem.ogg", 1, 0.2, 0.8},     {"audio/pickup_snowflake.ogg", 1, 0.2, 0.8},
      {"audio/pickup_flag.ogg", 1, 0.2, 0.8},         {"audio/purchase.ogg", 1, 0.4, 1.5},
      {"audio/button.ogg", 1, 0.04, 0.3},        {"audio/win.ogg", 1, 1.5, 3.5},
      {"audio/lose.ogg", 1, 1.5, 3.0},           {"audio/countdown1.ogg", 1, 0.15, 0.6},
      {"audio/countdown2.ogg", 1, 0.15, 0.6},    {"audio/countdown3.ogg", 1, 0.15, 0.6},
      {"audio/countdown_go.ogg", 1, 0.3, 1.2},   {"audio/bonus.ogg", 1, 0.6, 2.0},
      {"audio/grind.ogg", 1, 1.3, 1.7, true},    {"audio/jump.ogg", 1, 0.2, 0.8},
      {"audio/music_title.ogg", 2, 30.0, 45.0, true},   {"audio/music_course1.ogg", 2, 30.0, 45.0, true},
      {"audio/music_course2.ogg", 2, 30.0, 45.0, true}, {"audio/music_course3.ogg", 2, 30.0, 45.0, true},
  };
}
