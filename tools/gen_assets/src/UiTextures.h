#pragma once
// Pictures of the menus and the HUD (textures/ui/): countdown, medals, stars, padlock,
// token, multiplier badge, page dots, button and panel (white, for tinting and 9-slice),
// touch controls and the POWDERLINE logo.

#include <string>

class AssetSink;
class Image;

class UiTextures {
 public:
  static Image Countdown(const std::string& text);
  static Image Medal(int place);  // 0 gold, 1 silver, 2 bronze
  static Image Star(bool full);
  static Image Padlock();
  static Image Token();
  static Image Badge(const std::string& label);  // empty label: the blank badge
  static Image PageDot(bool filled);
  static Image Button();
  static Image Panel();
  static Image TouchStick();
  static Image TouchButton();
  static Image Logo();
  static void Write(AssetSink& sink);
};
