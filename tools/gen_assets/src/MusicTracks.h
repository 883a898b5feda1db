#pragma once
// The music loops (audio/music_*.ogg), stereo: a calm title theme and three course
// tracks of rising energy. Each is a whole number of bars and loops without a seam.

class AssetSink;
class Sound;

class MusicTracks {
 public:
  static Sound Title();
  static Sound Course1();
  static Sound Course2();
  static Sound Course3();
  static void Write(AssetSink& sink);
};
