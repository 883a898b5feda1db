/*
 * Picks the plural form by comparing the language name and testing the count's size and last
 * digits; the first rule that fits wins, and a name no branch handles falls through to the last
 * line.
 */
#include "localisation/PluralRules.h"

namespace powderline {

PluralForm PluralRules::FormOf(std::string_view language, long long count) {
  const long long n = count < 0 ? -count : count;
  const long long mod10 = n % 10, mod100 = n % 100;
  // Used by the Romance languages below: 2000000 gives many, 2000001 gives other. Nought is
  // excluded because it too divides evenly.
  const bool million = n != 0 && n % 1000000 == 0;  // "1 million de flocons"
  if (language == "Japanese" || language == "Korean" || language == "ChineseSimplified" ||
      language == "ChineseTraditional")
    return PluralForm::other;
  if (language == "Russian") {
    if (mod10 == 1 && mod100 != 11) return PluralForm::one;
    // 22 is few, but 12 to 14 are many although they end in 2 to 4.
    if (mod10 >= 2 && mod10 <= 4 && (mod100 < 12 || mod100 > 14)) return PluralForm::few;
    return PluralForm::many;
  }
  if (language == "Arabic") {
    if (n == 0) return PluralForm::zero;
    if (n == 1) return PluralForm::one;
    if (n == 2) return PluralForm::two;
    // The last two digits decide from here on: 103 is few, 111 many, and 100 to 102 other.
    if (mod100 >= 3 && mod100 <= 10) return PluralForm::few;
    if (mod100 >= 11) return PluralForm::many;
    return PluralForm::other;
  }
  // Nought counts as one in French, Portuguese and Hindi.
  if (language == "French" || language == "Portuguese") return n <= 1 ? PluralForm::one : million ? PluralForm::many : PluralForm::other;
  if (language == "Hindi") return n <= 1 ? PluralForm::one : PluralForm::other;
  if (language == "Spanish" || language == "Italian")
    return n == 1 ? PluralForm::one : million ? PluralForm::many : PluralForm::other;
  // English, German, Dutch, Turkish.
  return n == 1 ? PluralForm::one : PluralForm::other;
}

const char* PluralRules::Name(PluralForm form) {
  switch (form) {
    case PluralForm::zero: return "zero";
    case PluralForm::one: return "one";
    case PluralForm::two: return "two";
    case PluralForm::few: return "few";
    case PluralForm::many: return "many";
    case PluralForm::other: break;
  }
  return "other";
}

}  // namespace powderline
