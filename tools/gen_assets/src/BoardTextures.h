#pragma once
// The 25 board top sheets (item ids 0..24; 12 is all gold), 256×64, seen from above with
// the nose to the right (+x). Outside the board outline the picture is transparent.

class AssetSink;
class Image;

class BoardTextures {
 public:
  static constexpr int kCount = 25;
  static constexpr int kGoldId = 12;

  static Image Make(int id);
  static void Write(AssetSink& sink);
  // Signed distance (pixels) to the board outline: rounded tips and a gentle sidecut.
  static float Outline(float x, float y);
};
