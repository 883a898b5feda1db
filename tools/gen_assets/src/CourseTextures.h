#pragma once
// The textures of the courses: snow (tileable), snow detail, the mountain panorama, the
// pine card, bark, rail metal and kicker planks.

class AssetSink;
class Image;

class CourseTextures {
 public:
  static Image Snow();
  static Image SnowDetail();
  static Image SkyMountains();
  static Image TreePine();
  static Image Bark();
  static Image Rail();
  static Image Wood();
  static void Write(AssetSink& sink);
};
