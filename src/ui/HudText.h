#pragma once
// Texts the ride display builds from the mission word.
#include <string>

namespace powderline {

class HudText {
 public:
  // The first n characters of `word` (UTF-8), n clamped to 0..length.
  static std::string Letters(const std::string& word, int n);
  // The whole word, its first n characters lit and the rest dimmed (rich text).
  static std::string LitWord(const std::string& word, int n);
  // Characters in `word`.
  static int Length(const std::string& word);
};

}  // namespace powderline
