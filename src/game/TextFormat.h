#pragma once
// Texts the controller builds from translated patterns: lookup through the
// translation tables, numbered placeholders {0} {1} {2}, upper case.
#include <initializer_list>
#include <string>
#include <string_view>

namespace powderline {

class TextFormat {
 public:
  // The text of a string id in the current language.
  static std::string Translate(const std::string& id);
  // A whole sentence about a count: the pattern of `baseID` for the plural
  // form of `count` in the current language, {0} the count and {1}, ... the
  // further `values`. "" when the language has no such pattern.
  static std::string CountSentence(const std::string& baseID, long long count,
                                   std::initializer_list<std::string> values = {});
  // Fills {0}, {1}, ... in order with `values`; "{{" and "}}" stand for one
  // brace; a placeholder without a value stays as written.
  static std::string Format(std::string_view pattern, std::initializer_list<std::string> values);
  // Upper case of UTF-8 text: ASCII, Latin-1, Latin Extended-A, Greek and
  // Cyrillic letters; other characters pass through. While the language is
  // Turkish, i becomes dotted capital I.
  static std::string ToUpper(std::string_view utf8);
  // Characters (code points) in UTF-8 text.
  static size_t CharacterCount(std::string_view utf8);
};

}  // namespace powderline
