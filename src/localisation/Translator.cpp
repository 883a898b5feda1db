#include "localisation/Translator.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "localisation/PluralRules.h"
#include "localisation/TranslationParser.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace powderline {

namespace {

pl::SettingsStore* Settings() {
  pl::Runtime* rt = pl::Runtime::TryCurrent();
  return rt ? &rt->settings() : nullptr;
}

}  // namespace

void Translator::ParseInto(std::string_view text, Table& table) {
  TranslationParser::Parse(text, table, [](const std::string& id) { pl::Log::Write("Already has key for: " + id); });
}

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
  englishFont = std::move(enFont);
  chineseFont = std::move(otherFont);
  ChangeLanguage(startLanguage);
}

void Translator::ChangeLanguage(const std::string& newLanguage) {
  std::string name = newLanguage == "Chinese" ? "ChineseSimplified" : newLanguage;
  if (name == "English" || !IsKnownLanguage(name)) {
    language = "English";
    activeFont = englishFont;
  } else {
    language = name;
    activeFont = chineseFont;
  }
  std::string system = SystemLanguage();
  if (pl::SettingsStore* s = Settings()) {
    s->SetString(kLanguageKey, language);
    s->SetString(kSystemLanguageKey, system);
  }
  if (debug) pl::Log::Write("System Language :" + system + "\nSelected language:" + language);
  LoadTranslations();
}

void Translator::LoadTranslations() {
  pl::Runtime* rt = pl::Runtime::TryCurrent();
  std::optional<std::string> text =
      rt ? rt->resources().ReadText("Translations" + suffix + "/" + language) : std::nullopt;
  // A resource with a NUL byte in it is not text.
  if (!text || text->find('\0') != std::string::npos) {
    pl::Log::Write("No translation file for: " + language + " (default to English)");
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
  translatedDict_ = std::move(table);
}

std::string Translator::Translate(const std::string& stringID) {
  if (!translatedDict_) return stringID;
  if (auto it = translatedDict_->find(stringID); it != translatedDict_->end()) return it->second;
  if (debug) pl::Log::Write("No entry for: " + stringID);
  std::string words = stringID;
  std::replace(words.begin(), words.end(), '_', ' ');
  return words;
}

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
}

}  // namespace powderline
