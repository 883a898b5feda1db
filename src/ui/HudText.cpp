/*
 * Cuts a UTF-8 word after a number of characters and wraps the two parts in colour tags.
 */
#include "ui/HudText.h"

#include <algorithm>

#include "game/TextFormat.h"

namespace powderline {

namespace {
// Collected letters in the HUD gold, the others a faint white.
constexpr const char* kLit = "<color=#FFD75E>";
constexpr const char* kDim = "<color=#FFFFFF55>";
}  // namespace

int HudText::Length(const std::string& word) { return static_cast<int>(TextFormat::CharacterCount(word)); }

std::string HudText::Letters(const std::string& word, int n) {
  n = std::clamp(n, 0, Length(word));
  size_t bytes = 0;
  for (int i = 0; i < n && bytes < word.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character: "é" is C3 A9, so one character takes two
    // bytes.
    ++bytes;
    while (bytes < word.size() && (static_cast<unsigned char>(word[bytes]) & 0xC0) == 0x80) ++bytes;
  }
  return word.substr(0, bytes);
}

std::string HudText::LitWord(const std::string& word, int n) {
  const std::string lit = Letters(word, n);
  std::string out;
  // An empty part gets no tags, so with n = 0 only the dimmed part appears.
  if (!lit.empty()) out += kLit + lit + "</color>";
  if (lit.size() < word.size()) out += kDim + word.substr(lit.size()) + "</color>";
  return out;
}

}  // namespace powderline
