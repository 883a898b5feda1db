#pragma once
// --verify: reads back every file of the manifest and checks it is what the game needs —
// it decodes, has the right size or length, tiles where it must, loops without a click,
// is not silent, and the 25 outfits and boards each look different.

#include <filesystem>
#include <string>

class AssetVerifier {
 public:
  explicit AssetVerifier(std::filesystem::path root) : root(std::move(root)) {}
  // Prints a line per problem and a summary; true when there were none.
  bool Run();

 private:
  void Fail(const std::string& path, const std::string& what);
  void CheckImages();
  void CheckSounds();
  void CheckItemsDiffer(const std::string& prefix, int count);

  std::filesystem::path root;
  int problems = 0;
  int checked = 0;
};
