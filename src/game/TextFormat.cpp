/*
 * Builds and changes UTF-8 text in two separate ways. Patterns, either passed in or fetched from
 * Translator for a count, go through FormatValues, which copies them byte by byte and replaces
 * numbered placeholders. Upper-casing and counting go by code points: Next decodes one and moves
 * the index on, Upper maps it, and Append encodes the result.
 */
#include "game/TextFormat.h"

#include <vector>

#include "localisation/Translator.h"

namespace powderline {
namespace {

// Decodes one code point at `i` (advancing it); invalid bytes pass as themselves.
char32_t Next(std::string_view s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  // A stray continuation byte or a sequence cut off by the end consumes one byte only. That byte's
  // value becomes the code point: a lone 0xE9 returns U+00E9, which Append would write as C3 A9.
  if (len == 0 || i + static_cast<size_t>(len) > s.size()) {
    ++i;
    return c;
  }
  char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
  for (int k = 1; k < len; ++k) {
    unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    // Only the lead byte is consumed, since the byte that broke the sequence may start a character
    // of its own.
    if ((cc >> 6) != 0x2) {
      ++i;
      return c;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  i += static_cast<size_t>(len);
  return cp;
}

void Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Turkish and Azeri pair dotted i with dotted capital I (U+0130); dotless i
// (U+0131) is the lower case of the plain I in every language.
char32_t Upper(char32_t c, bool turkish) {
  if (c == 'i' && turkish) return 0x130;
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c == 0x131 || c == 0x17F) return c == 0x131 ? 'I' : 'S';  // dotless i, long s
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;       // Latin-1
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x17E && c != 0x138 && c != 0x149) {  // Latin Extended-A: pairs
    // In these two ranges the lower case is the even one: 0x13A gives 0x139. Elsewhere it is odd:
    // 0x101 gives 0x100.
    bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (oddPairs ? (c % 2 == 0) : (c % 2 == 1)) return c - 1;
    return c;
  }
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;  // Greek
  if (c >= 0x430 && c <= 0x44F) return c - 32;                // Cyrillic
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  return c;
}

// Fills numbered placeholders from `v` (the rules of TextFormat::Format).
std::string FormatValues(std::string_view pattern, const std::vector<const std::string*>& v) {
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c == '{') {
      size_t close = pattern.find('}', i);
      // At most three digits fit: in {123} close - i is 4. This keeps n small, and {} or {abc}
      // falls through to be copied as written.
      if (close != std::string_view::npos && close > i + 1 && close - i <= 4) {
        size_t n = 0;
        bool digits = true;
        for (size_t k = i + 1; k < close; ++k) {
          if (pattern[k] < '0' || pattern[k] > '9') digits = false;
          n = n * 10 + static_cast<size_t>(pattern[k] - '0');
        }
        if (digits && n < v.size()) {
          out += *v[n];
          i = close;
          continue;
        }
      }
    }
    out += c;
  }
  return out;
}

}  // namespace

std::string TextFormat::Translate(const std::string& id) { return Translator::Translate(id); }

std::string TextFormat::CountSentence(const std::string& baseID, long long count,
                                      std::initializer_list<std::string> values) {
  const std::string pattern = Translator::TranslateCount(baseID, count);
  if (pattern.empty()) return "";
  const std::string number = std::to_string(count);
  // The count goes first, so values start at {1}. The vector holds pointers only, which is enough
  // as the strings outlive the call to FormatValues.
  std::vector<const std::string*> v{&number};
  for (const std::string& s : values) v.push_back(&s);
  return FormatValues(pattern, v);
}

std::string TextFormat::Format(std::string_view pattern, std::initializer_list<std::string> values) {
  std::vector<const std::string*> v;
  for (const std::string& s : values) v.push_back(&s);
  return FormatValues(pattern, v);
}


std::string TextFormat::ToUpper(std::string_view s) {
  std::string out;
  // A starting size only, as the length may change: a Turkish i goes from one byte to two.
  out.reserve(s.size());
  const bool turkish = Translator::language == "Turkish";
  for (size_t i = 0; i < s.size();) Append(out, Upper(Next(s, i), turkish));
  return out;
}

size_t TextFormat::CharacterCount(std::string_view s) {
  size_t n = 0;
  // Next moves i on by at least one byte, so the loop ends; an invalid byte counts as one
  // character.
  for (size_t i = 0; i < s.size(); ++n) Next(s, i);
  return n;
}

}  // namespace powderline
