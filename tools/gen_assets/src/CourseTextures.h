#pragma once
// The textures of the courses: snow (tileable), snow detail, the mountain panorama, the
// pine card, bark, rail metal and kicker planks.

class AssetSink;
class Image;

class CourseTextures {
 public:
  static Image Snow();
  static Image SnowDetail();
  // The mountain panorama under a day, dusk or night sky: peaks, clouds, the sun's glow
  // or the moon and stars, transparent where the sky gradient shows.
  enum class Sky { Day, Dusk, Night };
  static Image SkyMountains(Sky sky);
  static Image TreePine();
  static Image Bark();
  static Image Rail();
  static Image Wood();
  static void Write(AssetSink& sink);
};
