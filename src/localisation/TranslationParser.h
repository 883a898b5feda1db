#pragma once
// Reads a translation resource into a table of string id -> text, line by line:
//  - lines end at each line feed; each line is cut into pieces at each "=";
//  - a line whose first piece contains "/*" is a comment (there are no
//    block comments);
//  - exactly one "=": an entry; id and text are trimmed of white space, then
//    lose every double quote; the first entry of an id wins (a later one is
//    reported as a duplicate) and either way becomes the current entry;
//  - any other line continues the current entry: its first piece, trimmed and
//    without double quotes, is appended after a line feed. Before the first
//    entry there is no current entry and such lines are dropped.
// Nothing else is interpreted: no escapes, no sections.
//
// Standard library only, so the fuzzer builds it on its own.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace powderline {

class TranslationParser {
 public:
  using Table = std::unordered_map<std::string, std::string>;
  using DuplicateHandler = std::function<void(const std::string& id)>;

  static void Parse(std::string_view text, Table& table, const DuplicateHandler& onDuplicate = {});
  // White space as the parser trims it: ASCII 9-13 and 28-32, and the Unicode
  // spaces U+0085, U+00A0, U+1680, U+2000-U+200A, U+2028, U+2029, U+202F,
  // U+205F and U+3000 (UTF-8).
  static std::string_view Trim(std::string_view s);
};

}  // namespace powderline
