#pragma once
// Where the generators put their files: paths are relative to the output folder
// ("textures/snow.png"). Keeps the list of what was written for the summary.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class Image;
class Sound;

class AssetSink {
 public:
  explicit AssetSink(std::filesystem::path root) : root(std::move(root)) {}

  void Png(const std::string& relative, const Image& image);
  // OGG Vorbis at the given VBR quality (-0.1..1).
  void Ogg(const std::string& relative, const Sound& sound, float quality = 0.3f);

  const std::filesystem::path& Root() const { return root; }
  bool Failed() const { return failures > 0; }
  // One line per file: size and path, then the total.
  void PrintSummary() const;

 private:
  void Record(const std::string& relative, bool ok);

  std::filesystem::path root;
  std::vector<std::pair<std::string, std::uintmax_t>> written;
  int failures = 0;
};
