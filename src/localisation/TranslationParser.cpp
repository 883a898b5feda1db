#include "localisation/TranslationParser.h"

#include <cstdint>

namespace powderline {

namespace {

bool IsSpaceCodePoint(uint32_t c) {
  return (c >= 9 && c <= 13) || (c >= 28 && c <= 32) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The code point of the UTF-8 sequence of exactly `n` bytes at p, or
// UINT32_MAX when those bytes are not one whole sequence.
uint32_t Decode(const unsigned char* p, size_t n) {
  if (n == 1) return p[0] < 0x80 ? p[0] : UINT32_MAX;
  for (size_t i = 1; i < n; ++i)
    if ((p[i] & 0xC0) != 0x80) return UINT32_MAX;
  if (n == 2 && (p[0] & 0xE0) == 0xC0) return ((p[0] & 0x1Fu) << 6) | (p[1] & 0x3Fu);
  if (n == 3 && (p[0] & 0xF0) == 0xE0) return ((p[0] & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
  return UINT32_MAX;
}

// Bytes of the white-space character at the front (or back) of s; 0 if none.
// Every space above takes at most three bytes.
size_t SpaceAtFront(std::string_view s) {
  auto* p = reinterpret_cast<const unsigned char*>(s.data());
  for (size_t n = 1; n <= 3 && n <= s.size(); ++n)
    if (uint32_t c = Decode(p, n); c != UINT32_MAX) return IsSpaceCodePoint(c) ? n : 0;
  return 0;
}

size_t SpaceAtBack(std::string_view s) {
  auto* p = reinterpret_cast<const unsigned char*>(s.data());
  for (size_t n = 1; n <= 3 && n <= s.size(); ++n)
    if (uint32_t c = Decode(p + s.size() - n, n); c != UINT32_MAX) return IsSpaceCodePoint(c) ? n : 0;
  return 0;
}

// Trimmed, then without any double quote.
void AppendClean(std::string_view piece, std::string& out) {
  piece = TranslationParser::Trim(piece);
  out.reserve(out.size() + piece.size());
  for (char c : piece)
    if (c != '"') out.push_back(c);
}

}  // namespace

std::string_view TranslationParser::Trim(std::string_view s) {
  while (size_t n = SpaceAtFront(s)) s.remove_prefix(n);
  while (size_t n = SpaceAtBack(s)) s.remove_suffix(n);
  return s;
}

void TranslationParser::Parse(std::string_view text, Table& table, const DuplicateHandler& onDuplicate) {
  // The text the current entry's continuation lines extend: the first (kept)
  // text of its id. Null before the first entry.
  std::string* current = nullptr;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;

    size_t firstEq = line.find('=');
    std::string_view first = line.substr(0, firstEq);
    if (first.find("/*") != std::string_view::npos) continue;  // a comment
    bool entry = firstEq != std::string_view::npos && line.find('=', firstEq + 1) == std::string_view::npos;
    if (entry) {
      std::string id;
      AppendClean(first, id);
      auto [it, added] = table.try_emplace(id);
      if (added)
        AppendClean(line.substr(firstEq + 1), it->second);
      else if (onDuplicate)
        onDuplicate(id);
      current = &it->second;
      continue;
    }
    if (!current) continue;  // nothing to continue yet
    current->push_back('\n');
    AppendClean(first, *current);
  }
}

}  // namespace powderline
