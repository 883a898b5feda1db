/*
 * Writes generated images and sounds under the output folder and routes each result through
 * Record, which either counts a failure or adds the file and its size to the list that
 * PrintSummary totals.
 */
#include "AssetSink.h"

#include <cstdio>

#include "Image.h"
#include "OggWriter.h"
#include "Sound.h"

void AssetSink::Png(const std::string& relative, const Image& image) {
  Record(relative, image.SavePng(root / relative));
}

void AssetSink::Ogg(const std::string& relative, const Sound& sound, float quality) {
  Record(relative, OggWriter::Write(root / relative, sound, quality));
}

void AssetSink::Record(const std::string& relative, bool ok) {
  if (!ok) {
    std::fprintf(stderr, "gen_assets: could not write %s\n", (root / relative).string().c_str());
    ++failures;
    return;
  }
  // The error_code overload keeps a failed size query from throwing; the file is then listed with
  // size 0.
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(root / relative, error);
  written.emplace_back(relative, error ? 0 : size);
  std::printf("  %-36s %8ju bytes\n", relative.c_str(), error ? std::uintmax_t{0} : size);
  std::fflush(stdout);
}

void AssetSink::PrintSummary() const {
  std::uintmax_t total = 0;
  std::uintmax_t audio = 0;
  for (const auto& [name, size] : written) {
    total += size;
    // Matches only at position 0, which makes this a prefix test.
    if (name.rfind("audio/", 0) == 0) audio += size;
  }
  std::printf("%zu files, %.2f MB (audio %.2f MB) in %s\n", written.size(), static_cast<double>(total) / 1048576.0,
              static_cast<double>(audio) / 1048576.0, root.string().c_str());
}
