/*
 * Turns label text into code points with a colour each, and maps single letters to capitals.
 * DecodeRichText walks the bytes once: at a '<' it lets OpenTag or the closing-tag test consume a
 * whole tag, and otherwise has Next decode one character, which takes the colour on top of a
 * stack. ToUpper keeps no state and maps one code point to one, so text keeps its length through
 * it.
 */
#include "platform/ui/TextUtil.h"

namespace pl {

namespace {

// Decodes the sequence at s[i] and moves i past it; i must be below s.size(). C3 A9 gives (3 << 6)
// | 0x29 = 0xE9.
char32_t Next(const std::string& s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  // A stray continuation byte or a sequence cut off by the end uses up one byte, which keeps the
  // reads below in range and the caller's loop moving.
  if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
  for (int k = 1; k < len; ++k) {
    unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    // Only the lead byte is skipped, so the byte that broke the sequence is decoded afresh: E2 41
    // gives U+FFFD, then 'A'.
    if ((cc >> 6) != 2) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  i += static_cast<size_t>(len);
  return cp;
}

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "<color=#RRGGBB>" at s[i]: its length and colour, or 0.
size_t OpenTag(const std::string& s, size_t i, Color& out) {
  static const std::string kOpen = "<color=#";
  if (s.compare(i, kOpen.size(), kOpen) != 0) return 0;
  size_t p = i + kOpen.size();
  size_t e = s.find('>', p);
  // Six digits leave v[3] at 255, opaque. The caller's colour is written only after every digit
  // has passed.
  if (e == std::string::npos || (e - p != 6 && e - p != 8)) return 0;
  int v[4] = {0, 0, 0, 255};
  for (size_t k = 0; k < (e - p) / 2; ++k) {
    int hi = Hex(s[p + 2 * k]), lo = Hex(s[p + 2 * k + 1]);
    if (hi < 0 || lo < 0) return 0;
    v[k] = hi * 16 + lo;
  }
  out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
  return e + 1 - i;
}

}  // namespace

void DecodeRichText(const std::string& s, bool rich, std::u32string& chars, std::vector<Color>& colors,
                    std::vector<uint8_t>& colored) {
  std::vector<Color> stack;
  for (size_t i = 0; i < s.size();) {
    if (rich && s[i] == '<') {
      Color c;
      if (size_t len = OpenTag(s, i, c)) {
        stack.push_back(c);
        i += len;
        continue;
      }
      if (s.compare(i, 8, "</color>") == 0) {
        // A closing tag with nothing open is still removed from the text.
        if (!stack.empty()) stack.pop_back();
        i += 8;
        continue;
      }
    }
    // The three outputs grow in step, one entry per character, after whatever they already hold.
    chars.push_back(Next(s, i));
    colors.push_back(stack.empty() ? Color::white() : stack.back());
    colored.push_back(stack.empty() ? 0 : 1);
  }
}

char32_t ToUpper(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c < 0xB5) return c;
  if (c == 0xB5) return 0x39C;
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
  if (c == 0xFF) return 0x178;
  // Latin Extended-A: pairs, capital first (with the odd stretch 0x139..0x148 and 0x179..0x17E).
  if (c >= 0x100 && c <= 0x17F) {
    if (c == 0x131) return 'I';
    // Capitals are odd in these stretches: 0x13A gives 0x139, and 0x139 stays.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 0) ? c - 1 : c;
    if (c == 0x17F) return 'S';
    if (c == 0x138 || c == 0x149) return c;
    return (c % 2 == 1) ? c - 1 : c;
  }
  if (c >= 0x1A0 && c <= 0x1B0 && (c == 0x1A1 || c == 0x1AF + 1)) return c - 1;  // Vietnamese horn letters
  if (c >= 0x218 && c <= 0x21B) return (c % 2 == 1) ? c - 1 : c;               // Romanian comma letters
  // Greek.
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
  if (c == 0x3C2) return 0x3A3;
  if (c == 0x3AC) return 0x386;
  if (c >= 0x3AD && c <= 0x3AF) return c - 37;
  if (c == 0x3CC) return 0x38C;
  if (c == 0x3CD || c == 0x3CE) return c - 63;
  // Cyrillic.
  if (c >= 0x430 && c <= 0x44F) return c - 32;
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  if (c >= 0x460 && c <= 0x4FF && c != 0x482 && !(c >= 0x483 && c <= 0x489)) {
    // 0x4C0 has its small letter at 0x4CF, so the pairs between them start on odd numbers.
    if (c >= 0x4C1 && c <= 0x4CE) return (c % 2 == 0) ? c - 1 : c;
    if (c == 0x4CF) return 0x4C0;
    return (c % 2 == 1) ? c - 1 : c;
  }
  // Armenian.
  if (c >= 0x561 && c <= 0x586) return c - 48;
  // Latin Extended Additional (Vietnamese and others): pairs, capital first.
  if (c >= 0x1E00 && c <= 0x1EFF && !(c >= 0x1E96 && c <= 0x1E9F)) return (c % 2 == 1) ? c - 1 : c;
  return c;
}

}  // namespace pl
