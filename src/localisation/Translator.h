#pragma once
// The one text lookup of the game: a string id goes in, the text in the
// current language comes out, and `activeFont` is the font that language
// needs. Static state only; the game controller initialises it once at
// start-up, the language menu changes it, labels read it.
//
// Translation resources: "Translations" + suffix + "/" + language, one entry
// per line (line rules in TranslationParser.h).
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/ui/Font.h"

namespace pl {
class Runtime;
}

namespace powderline {

class Translator {
 public:
  using Table = std::unordered_map<std::string, std::string>;

  // The fifteen language names the game knows; the first is the fallback.
  static constexpr const char* kLanguages[] = {
      "English", "German",  "French", "Spanish", "Italian",  "Portuguese",        "Dutch",             "Russian",
      "Turkish", "Arabic",  "Hindi",  "Japanese", "Korean",  "ChineseSimplified", "ChineseTraditional"};
  // Settings keys of the stored choice.
  static constexpr const char* kLanguageKey = "oTranslate_language";
  static constexpr const char* kSystemLanguageKey = "oTranslate_systemLanguage";

  // Current language: after any change one of kLanguages.
  static inline std::string language;
  // Font for "English", and for every other language.
  static inline std::shared_ptr<pl::Font> englishFont;
  static inline std::shared_ptr<pl::Font> chineseFont;
  // The font of the current language; label components read it.
  static inline std::shared_ptr<pl::Font> activeFont;
  // Appended to the resource folder name: "" or "_" + game id.
  static inline std::string suffix;
  // Developer switch: logs the language choice and every missing id.
  static inline bool debug = false;
  static inline bool initialized = false;

  // One-time set-up: picks the start-up language (the stored choice while the
  // device language is unchanged, else the device language) and loads it.
  // Later calls do nothing.
  static void Initialize(std::shared_ptr<pl::Font> enFont, std::shared_ptr<pl::Font> otherFont,
                         const std::string& gameID);
  // The device language ("English", "German", ...), "" when the device names none.
  static std::string SystemLanguage();
  // Selects a language ("Chinese" is ChineseSimplified; unknown names are
  // English), its font, stores the choice and loads its table.
  static void ChangeLanguage(const std::string& newLanguage);
  // The text of an id; before Initialize the id itself; an id without an entry
  // reads as its words (every "_" a space).
  static std::string Translate(const std::string& stringID);
  // The pattern of a counted text: `baseID` + "_" + the plural form `count`
  // takes in the current language ("collect_coins_few"), else `baseID` +
  // "_other"; "" when the language has neither.
  static std::string TranslateCount(const std::string& baseID, long long count);
  // Whether the current language reads right to left (Arabic): screens that
  // lay out a page mirror it.
  static bool RightToLeft() { return language == "Arabic"; }

  // Parses a translation resource into `table` by the line rules of
  // TranslationParser, logging "Already has key for: " + id for a duplicate.
  static void ParseInto(std::string_view text, Table& table);

  // The current table (null before Initialize).
  static const Table* translatedDict() { return translatedDict_.get(); }
  // Back to the state before Initialize (tests).
  static void ResetForTests();

 private:
  static void LoadTranslations();
  // Drops entries that are not UTF-8 and names them, names the ids English
  // has and `table` lacks, and keeps the English table for those.
  static void CheckAgainstEnglish(pl::Runtime& rt, std::string_view text, Table& table);
  static bool IsKnownLanguage(const std::string& name);

  static inline std::unique_ptr<Table> translatedDict_;
  static inline std::unique_ptr<Table> englishDict_;  // the fallback of another language
};

}  // namespace powderline
