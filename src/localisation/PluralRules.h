#pragma once
// Which plural form a whole count takes in each of the game's languages, by
// the common plural rules of the Unicode locale data: English "1 coin" but
// "2 coins", Russian "1 снежинка", "3 снежинки", "5 снежинок", Arabic six
// forms, Japanese, Korean and Chinese one form for every count.
#include <string_view>

namespace powderline {

enum class PluralForm { zero, one, two, few, many, other };

class PluralRules {
 public:
  // The form `count` takes in `language` (one of Translator::kLanguages;
  // an unknown language counts as English). Negative counts take the form
  // of their size.
  static PluralForm FormOf(std::string_view language, long long count);
  // "zero", "one", "two", "few", "many", "other": the id suffix of a form.
  static const char* Name(PluralForm form);
};

}  // namespace powderline
