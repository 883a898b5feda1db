#pragma once
// A font asset: a fallback chain of font files. resources/fonts/NAME.json lists
// fontconfig family names in order ({"families": ["Noto Sans", "Noto Sans
// Arabic", ...]}); each is looked up through fontconfig (a .ttc collection
// with the face index fontconfig reports). A character missing from the first
// font is taken from the next one that has it.
//
// Fonts are shared, read-only once loaded, and live as long as someone holds
// them; Load returns the same object for the same name. No GL is needed: the
// glyphs are rasterised into the CPU-side glyph atlas (GlyphAtlas).
#include <memory>
#include <string>
#include <vector>

namespace pl {

class FontFace;

class Font {
 public:
  // Null (with one log line) when the asset is missing or none of its families
  // is installed. Families that are not installed are skipped with a log line.
  static std::shared_ptr<Font> Load(const std::string& name);
  // A font made from family names directly (tests, tools).
  static std::shared_ptr<Font> FromFamilies(const std::string& name, const std::vector<std::string>& families);

  const std::string& name() const { return name_; }
  // The faces of the chain, first choice first.
  size_t faceCount() const { return faces_.size(); }
  // Opened on first use (all but the first face).
  const FontFace& face(size_t i) const;
  bool opened(size_t i) const { return faces_[i] != nullptr; }
  // Index of the first face that has the character, or -1.
  int FaceFor(char32_t codepoint) const;
  // Family name of face i as fontconfig reported it.
  const std::string& family(size_t i) const;

  Font(std::string name, std::vector<std::shared_ptr<FontFace>> faces);
  // Where a face of the chain lies (fontconfig's answer).
  struct Source {
    std::string family, file;
    int index = 0;
  };
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // A serial number, unique per font object (cache keys).
  uint64_t id() const { return id_; }

 private:
  // A chain of which only the first face is open yet.
  Font(std::string name, std::shared_ptr<FontFace> first, std::vector<Source> sources);

  std::string name_;
  std::vector<Source> sources_;  // empty when every face was given open
  mutable std::vector<std::shared_ptr<FontFace>> faces_;
  uint64_t id_;
};

}  // namespace pl
