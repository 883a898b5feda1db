#pragma once
// Encodes a Sound as OGG Vorbis (VBR). The stream serial number is fixed, so the same
// samples always give the same file.

#include <filesystem>

class Sound;

class OggWriter {
 public:
  static bool Write(const std::filesystem::path& file, const Sound& sound, float quality);
};
