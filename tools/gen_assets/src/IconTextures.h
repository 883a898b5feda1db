#pragma once
// The HUD and menu icons (textures/ui/icon_*.png), 128×128, pure white with alpha so
// the UI can tint them.

#include <string>

class AssetSink;
class Image;

class IconTextures {
 public:
  static Image Make(const std::string& name);
  static void Write(AssetSink& sink);
  static const char* const kNames[];
  static const int kCount;
};
