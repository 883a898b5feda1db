#pragma once
// Every file gen_assets writes, with what --verify expects of it.

#include <string>
#include <vector>

struct ExpectedImage {
  enum class Alpha { Opaque, Cutout };  // Cutout: some pixels must be fully transparent
  std::string path;
  int width;
  int height;
  Alpha alpha;
  bool tileX = false;  // the left and right edges must meet without a seam
  bool tileY = false;
};

struct ExpectedSound {
  std::string path;
  int channels;
  double minSeconds;
  double maxSeconds;
  bool loop = false;  // the end must run into the start without a click
};

class Manifest {
 public:
  static std::vector<ExpectedImage> Images();
  static std::vector<ExpectedSound> Sounds();
};
