/*
 * Turns string ids into text in the current language, falling back first to an English table and
 * then to the id's own words. Initialize picks a language and hands it to ChangeLanguage, which
 * sets the font, stores the choice and calls LoadTranslations; that parses the resource, checks it
 * against English and swaps in the new table. Translate and TranslateCount only read the resulting
 * static tables, so the fonts and suffix have to be in place before the first load.
 */
#include "localisation/Translator.h"

#include <algorithm>
#include <vector>
#include <cstdint>
#include <optional>

#include "localisation/PluralRules.h"
#include "localisation/TranslationParser.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace powderline {

namespace {

// Null when there is no current runtime; callers then skip reading or storing the choice and carry
// on.
pl::SettingsStore* Settings() {
  pl::Runtime* rt = pl::Runtime::TryCurrent();
  return rt ? &rt->settings() : nullptr;
}

}  // namespace

void Translator::ParseInto(std::string_view text, Table& table) {
  TranslationParser::Parse(text, table, [](const std::string& id) { pl::Log::Write("Already has key for: " + id); });
}

// Exact, case-sensitive match, so "Chinese" is not known here; ChangeLanguage maps it to
// "ChineseSimplified" before asking.
bool Translator::IsKnownLanguage(const std::string& name) {
  return std::find(std::begin(kLanguages), std::end(kLanguages), name) != std::end(kLanguages);
}

std::string Translator::SystemLanguage() { return pl::Application::SystemLanguage(); }

void Translator::Initialize(std::shared_ptr<pl::Font> enFont, std::shared_ptr<pl::Font> otherFont,
                            const std::string& gameID) {
  if (initialized) return;
  initialized = true;
  if (!gameID.empty()) suffix = "_" + gameID;
  translatedDict_ = std::make_unique<Table>();

  std::string system = SystemLanguage();
  std::string startLanguage = system;
  if (pl::SettingsStore* s = Settings()) {
    std::string stored = s->GetString(kLanguageKey, "");
    // The stored choice holds only while the device language is the one it
    // was made under.
    if (!stored.empty() && s->GetString(kSystemLanguageKey, "") == system) startLanguage = stored;
  }
  // The fonts must be set before ChangeLanguage, which copies one of them into activeFont.
  englishFont = std::move(enFont);
  chineseFont = std::move(otherFont);
  ChangeLanguage(startLanguage);
}

void Translator::ChangeLanguage(const std::string& newLanguage) {
  std::string name = newLanguage == "Chinese" ? "ChineseSimplified" : newLanguage;
  // An empty name, as from a device that names no language, is not in the list and so ends up as
  // English too.
  if (name == "English" || !IsKnownLanguage(name)) {
    language = "English";
    activeFont = englishFont;
  } else {
    language = name;
    activeFont = chineseFont;
  }
  std::string system = SystemLanguage();
  if (pl::SettingsStore* s = Settings()) {
    // The two keys are written as a pair because Initialize compares them. German chosen on an
    // English device is stored as German/English; if the device later reports French, the pair no
    // longer matches and the game starts from French.
    s->SetString(kLanguageKey, language);
    s->SetString(kSystemLanguageKey, system);
  }
  if (debug) pl::Log::Write("System Language :" + system + "\nSelected language:" + language);
  LoadTranslations();
}

// Builds the table for `language` and replaces the current one only once parsing and checking are
// done. A missing resource sends control back through ChangeLanguage, so font and stored choice
// follow the fallback as well.
void Translator::LoadTranslations() {
  pl::Runtime* rt = pl::Runtime::TryCurrent();
  std::optional<std::string> text =
      rt ? rt->resources().ReadText("Translations" + suffix + "/" + language) : std::nullopt;
  // A resource with a NUL byte in it is not text.
  if (!text || text->find('\0') != std::string::npos) {
    pl::Log::Write("No translation file for: " + language + " (default to English)");
    // This test ends the recursion: ChangeLanguage("English") calls back into this method, and a
    // second failure then takes the else branch.
    if (language != "English") {
      ChangeLanguage("English");
    } else {
      // English is the last resort: without it every id reads as its words.
      translatedDict_ = std::make_unique<Table>();
    }
    return;
  }
  std::string_view body = *text;
  if (body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);  // the text reader's byte order mark
  auto table = std::make_unique<Table>();
  ParseInto(body, *table);
  // The previous language's fallback goes first; English itself needs none, and
  // CheckAgainstEnglish builds a new one for the others.
  englishDict_.reset();
  // `text` has a value only if `rt` was not null, so the dereference holds here.
  if (language != "English") CheckAgainstEnglish(*rt, body, *table);
  translatedDict_ = std::move(table);
}

namespace {

// Strict check: besides malformed sequences it rejects overlong forms, surrogates and values above
// 0x10FFFF. An empty view is valid.
bool ValidUtf8(std::string_view s) {
  auto* p = reinterpret_cast<const unsigned char*>(s.data());
  for (size_t i = 0, n = s.size(); i < n;) {
    unsigned c = p[i];
    // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes. A continuation byte
    // such as 0x80 in lead position matches no pattern and gets 0.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > n) return false;
    // Keeps the payload bits of the lead byte: the mask is 0x1F for two bytes, 0x0F for three and
    // 0x07 for four.
    uint32_t cp = len == 1 ? c : c & (0x7Fu >> len);
    for (size_t k = 1; k < len; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (p[i + k] & 0x3Fu);
    }
    // Smallest code point that needs each length, indexed by length. C0 AF decodes to 0x2F, below
    // 0x80, and is refused as overlong.
    static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

// Calls `each(lineNumber, id, line)` for every line of a translation text,
// with the id of the entry the line belongs to ("" before the first).
template <class F>
void EachLine(std::string_view text, F each) {
  std::string current;
  int number = 0;
  // With `<=`, text ending in a line feed yields one last empty line; after the final line pos is
  // size + 1, which ends the loop.
  for (size_t pos = 0; pos <= text.size();) {
    size_t nl = text.find('\n', pos);
    if (nl == std::string_view::npos) nl = text.size();
    std::string_view line = text.substr(pos, nl - pos);
    ++number;
    size_t eq = line.find('=');
    bool comment = line.substr(0, eq).find("/*") != std::string_view::npos;
    if (!comment && eq != std::string_view::npos && line.find('=', eq + 1) == std::string_view::npos) {
      current.clear();
      for (char c : TranslationParser::Trim(line.substr(0, eq)))
        if (c != '"') current.push_back(c);
    }
    if (!comment) each(number, current, line);
    pos = nl + 1;
  }
}

}  // namespace

// Expects `table` to be parsed from the same `text`. Bad entries are removed before the comparison
// with English, so their ids fall through to the English table in Translate.
void Translator::CheckAgainstEnglish(pl::Runtime& rt, std::string_view text, Table& table) {
  const std::string file = "Translations" + suffix + "/" + language;
  // Entries with bytes that are not UTF-8 would draw as garbage: dropped, so
  // the English text shows, and each named once.
  std::vector<std::string> dropped;
  EachLine(text, [&](int number, const std::string& id, std::string_view line) {
    if (ValidUtf8(line)) return;
    pl::Log::Write(file + " line " + std::to_string(number) + ": not valid UTF-8; '" + id +
                   "' shows the English text");
    dropped.push_back(id);
  });
  // One bad continuation line removes the whole entry. An id listed twice, or "" from lines before
  // the first entry, does no harm, as erasing an absent key does nothing.
  for (const std::string& id : dropped) table.erase(id);

  auto english = rt.resources().ReadText("Translations" + suffix + "/English");
  if (!english) return;
  std::string_view en = *english;
  if (en.substr(0, 3) == "\xEF\xBB\xBF") en.remove_prefix(3);
  englishDict_ = std::make_unique<Table>();
  TranslationParser::Parse(en, *englishDict_);
  std::unordered_map<std::string, bool> named;
  EachLine(en, [&](int number, const std::string& id, std::string_view) {
    // Continuation lines repeat their entry's id, so `named` keeps each gap to one log line.
    if (id.empty() || table.count(id) || named[id] || !englishDict_->count(id)) return;
    named[id] = true;
    // Ids dropped above were already logged with their own line number.
    if (std::find(dropped.begin(), dropped.end(), id) != dropped.end()) return;
    pl::Log::Write(file + ": no entry for '" + id + "' (English line " + std::to_string(number) +
                   "); the English text is shown");
  });
}

// Looks in the current table, then in English, then makes words from the id: "new_game" with no
// entry reads "new game".
std::string Translator::Translate(const std::string& stringID) {
  if (!translatedDict_) return stringID;
  if (auto it = translatedDict_->find(stringID); it != translatedDict_->end()) return it->second;
  if (englishDict_)
    if (auto it = englishDict_->find(stringID); it != englishDict_->end()) return it->second;
  if (debug) pl::Log::Write("No entry for: " + stringID);
  std::string words = stringID;
  std::replace(words.begin(), words.end(), '_', ' ');
  return words;
}

// Looks in the current language's table only, since the form comes from that language's plural
// rules. Unlike Translate, a miss gives "" so the caller can tell that no pattern exists.
std::string Translator::TranslateCount(const std::string& baseID, long long count) {
  if (!translatedDict_) return "";
  for (const char* form : {PluralRules::Name(PluralRules::FormOf(language, count)), "other"})
    if (auto it = translatedDict_->find(baseID + "_" + form); it != translatedDict_->end()) return it->second;
  if (debug) pl::Log::Write("No entry for: " + baseID + "_other");
  return "";
}

void Translator::ResetForTests() {
  language.clear();
  englishFont.reset();
  chineseFont.reset();
  activeFont.reset();
  suffix.clear();
  debug = false;
  initialized = false;
  translatedDict_.reset();
  englishDict_.reset();
}

}  // namespace powderline
