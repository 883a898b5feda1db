#pragma once
// The 25 rider outfits (item ids 0..24; 12 is the all-gold reward), 256×256 each:
//   rows 0..127    jacket, rows 0..13 a darker collar band, rows 118..127 the waist band
//   rows 128..255  trousers, rows 246..255 the cuffs
//   x 128..191, y 0..63  helmet (upper 38 rows) and goggles (lens and strap below)
//   x 192..255, y 0..63  skin tone for face and neck

class AssetSink;
class Image;

class OutfitTextures {
 public:
  static constexpr int kCount = 25;
  static constexpr int kGoldId = 12;

  static Image Make(int id);
  static void Write(AssetSink& sink);
};
