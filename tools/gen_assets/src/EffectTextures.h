#pragma once
// Small textures of effects and pickups: blob shadow, spark, spray, board trail, coin,
// hint crate, lens flare and the black fade square.
//
// spark.png and flare.png are for additive blending: their RGB is already dark where the
// glow is faint, and alpha carries the same fall-off.
// trail.png runs along y (it tiles that way); x goes across the groove.

#include "Geometry.h"

class AssetSink;
class Image;

class EffectTextures {
 public:
  static Image BlobShadow();
  static Image Spark();
  static Image Spray();
  static Image Trail();
  static Image PickupCoin();
  static Image HintCrate();
  static Image Flare();
  static Image Fade();
  // The token coin (gold, raised star, shine) centred at c; also used by the UI token.
  static void DrawCoin(Image& image, Vec2 c, float radius);
  static void Write(AssetSink& sink);
};
