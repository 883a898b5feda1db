#pragma once
// What must hold for the table read from any text whatsoever. Shared by the
// fuzzer and the replay of its saved corpus.
#include <string>
#include <string_view>

#include "localisation/TranslationParser.h"

namespace pltest {

// "" when the table read from `text` is sound, else what is wrong.
inline std::string TranslationTableFault(std::string_view text, const powderline::TranslationParser::Table& table) {
  using powderline::TranslationParser;
  size_t lines = 1;
  for (char c : text) lines += c == '\n';
  if (table.size() > lines) return "more entries than lines";
  size_t bytes = 0;
  bool commentMarks = false;
  for (auto& [id, value] : table) {
    bytes += id.size() + value.size();
    if (id.find_first_of("\"=\n") != std::string::npos) return "id with a quote, '=' or line feed: " + id;
    if (value.find_first_of("\"=") != std::string::npos) return "text with a quote or '=' for " + id;
    commentMarks = commentMarks || id.find("/*") != std::string::npos || value.find("/*") != std::string::npos;
  }
  // Every byte kept comes from the text; each line adds at most a line feed.
  if (bytes > text.size() + lines) return "table larger than its text";

  TranslationParser::Table again;
  TranslationParser::Parse(text, again);
  if (again != table) return "a second reading differs";

  // Written back one entry line per id and one continuation line per further
  // line of its text, every piece in quotes (which keep its spaces), the
  // table reads the same. A "/*" would make a written line a comment.
  if (commentMarks) return "";
  std::string written;
  for (auto& [id, value] : table) {
    if (!written.empty()) written += '\n';
    written += "\"" + id + "\" = \"";
    for (char c : value) written += c == '\n' ? std::string("\"\n\"") : std::string(1, c);
    written += '"';
  }
  TranslationParser::Table back;
  TranslationParser::Parse(written, back);
  if (back != table) return "the table written back reads differently";
  return "";
}

}  // namespace pltest
