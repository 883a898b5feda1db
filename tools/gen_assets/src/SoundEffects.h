#pragma once
// The game's jingles and effect sounds (audio/*.ogg), mono. board_slide and grind are
// seamless loops.

#include <string>

class AssetSink;
class Sound;

class SoundEffects {
 public:
  static Sound SplashPro();
  static Sound FanFlute();
  static Sound Medal();
  static Sound BoardSlide();
  static Sound Wipeout();
  static Sound Land();
  static Sound Pickup();
  static Sound PickupGem();
  static Sound PickupSnowflake();
  static Sound PickupFlag();
  static Sound Purchase();
  static Sound Button();
  static Sound Win();
  static Sound Lose();
  static Sound CountdownBeep();
  static Sound CountdownGo();
  static Sound Bonus();
  static Sound Grind();
  static Sound Jump();
  static void Write(AssetSink& sink);
};
