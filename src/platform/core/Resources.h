#pragma once
// Packaged resources by name ("scenes/title.json", "Translations/German",
// "textures/outfit3.png"). Looked up in the resource folders in order: next to
// the executable, the install prefix, then the source tree of a build.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pl {

class Resources {
 public:
  Resources();  // the default folders
  explicit Resources(std::vector<std::string> roots) : roots_(std::move(roots)) {}

  void AddRoot(const std::string& dir) { roots_.insert(roots_.begin(), dir); }
  const std::vector<std::string>& roots() const { return roots_; }

  // Full path of a resource, trying each extension in turn ("" = as named).
  // Names that climb out of the resource folder ("..") or are absolute are refused.
  std::optional<std::string> Find(const std::string& name, const std::vector<std::string>& extensions = {""}) const;
  std::optional<std::string> ReadText(const std::string& name) const;
  std::optional<std::vector<uint8_t>> ReadBinary(const std::string& name) const;
  // Names (without folder) of the files in a resource folder, sorted.
  std::vector<std::string> List(const std::string& folder) const;

  static bool SafeName(const std::string& name);

 private:
  std::vector<std::string> roots_;
};

// Whole-file helpers for the data folder.
std::optional<std::string> ReadFileText(const std::string& path);
// Writes through a temporary file and a rename, so a crash leaves either the
// old file or the new one.
bool WriteFileAtomic(const std::string& path, const std::string& text);

}  // namespace pl
