#include "ui/HudText.h"

#include <algorithm>

#include "game/TextFormat.h"

namespace powderline {

int HudText::Length(const std::string& word) { return static_cast<int>(TextFormat::CharacterCount(word)); }

std::string HudText::Letters(const std::string& word, int n) {
  n = std::clamp(n, 0, Length(word));
  size_t bytes = 0;
  for (int i = 0; i < n && bytes < word.size(); ++i) {
    ++bytes;
    while (bytes < word.size() && (static_cast<unsigned char>(word[bytes]) & 0xC0) == 0x80) ++bytes;
  }
  return word.substr(0, bytes);
}

}  // namespace powderline
