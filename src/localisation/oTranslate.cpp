#include "localisation/oTranslate.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace Orvane {

namespace {

// Length of the white-space character that ends at `end` (exclusive) or starts
// at `begin`, in bytes; 0 when there is none. White space is what the
// resource checker strips too: ASCII spaces and controls 9-13 and 28-32, and
// the Unicode spaces U+0085, U+00A0, U+1680, U+2000-U+200A, U+2028, U+2029,
// U+202F, U+205F, U+3000.
bool IsSpaceCodePoint(uint32_t c) {
  return (c >= 9 && c <= 13) || (c >= 28 && c <= 32) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Decodes one UTF-8 sequence of exactly `n` bytes at p; UINT32_MAX if malformed.
uint32_t Decode(const unsigned char* p, size_t n) {
  if (n == 1) return p[0] < 0x80 ? p[0] : UINT32_MAX;
  for (size_t i = 1; i < n; ++i)
    if ((p[i] & 0xC0) != 0x80) return UINT32_MAX;
  if (n == 2 && (p[0] & 0xE0) == 0xC0) return ((p[0] & 0x1Fu) << 6) | (p[1] & 0x3Fu);
  if (n == 3 && (p[0] & 0xF0) == 0xE0) return ((p[0] & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
  return UINT32_MAX;
}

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

std::string_view Trim(std::string_view s) {
  while (size_t n = SpaceAtFront(s)) s.remove_prefix(n);
  while (size_t n = SpaceAtBack(s)) s.remove_suffix(n);
  return s;
}

// Trimmed, then without any double quote.
std::string Clean(std::string_view piece) {
  piece = Trim(piece);
  std::string out;
  out.reserve(piece.size());
  for (char c : piece)
    if (c != '"') out.push_back(c);
  return out;
}

pl::SettingsStore* Settings() {
  // Without a running runtime this gives null, and callers then skip reading or storing the
  // choice.
  pl::Runtime* rt = pl::Runtime::TryCurrent();
  return rt ? &rt->settings() : nullptr;
}

}  // namespace

void oTranslate::ParseInto(std::string_view text, Table& table) {
  std::string current;
  bool hasCurrent = false;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;

    size_t firstEq = line.find('=');
    std::string_view first = line.substr(0, firstEq);
    if (first.find("/*") != std::string_view::npos) continue;  // comment
    bool entry = firstEq != std::string_view::npos && line.find('=', firstEq + 1) == std::string_view::npos;
    if (entry) {
      std::string id = Clean(first);
      std::string value = Clean(line.substr(firstEq + 1));
      if (table.count(id))
        pl::Log::Write("Already has key for: " + id);
      else
        table.emplace(id, std::move(value));
      current = std::move(id);
      hasCurrent = true;
      continue;
    }
    // A continuation line: only its text before the first "=" counts.
    if (!hasCurrent) continue;
    std::string& target = table[current];
    target.push_back('\n');
    target += Clean(first);
  }
}

bool oTranslate::IsKnownLanguage(const std::string& name) {
  return std::find(std::begin(kLanguages), std::end(kLanguages), name) != std::end(kLanguages);
}

std::string oTranslate::SystemLanguage() { return pl::Application::SystemLanguage(); }

void oTranslate::Initialize(std::shared_ptr<pl::Font> enFont, std::shared_ptr<pl::Font> otherFont,
                            const std::string& gameID) {
  if (initialized) return;
  initialized = true;
  if (!gameID.empty()) suffix = "_" + gameID;
  translatedDict_ = std::make_unique<Table>();

  std::string system = SystemLanguage();
  std::string startLanguage = system;
  // For example, "German" stored under an "English" device is dropped once the device reports
  // "French", and French is started.
  if (pl::SettingsStore* s = Settings()) {
    std::string stored = s->GetString(kLanguageKey, "");
    // The stored choice holds only while the device language is the one it
    // was made under.
    if (!stored.empty() && s->GetString(kSystemLanguageKey, "") == system) startLanguage = stored;
  }
  // Both fonts must be set before ChangeLanguage, which copies one of them into activeFont.
  englishFont = std::move(enFont);
  chineseFont = std::move(otherFont);
  ChangeLanguage(startLanguage);
}

void oTranslate::ChangeLanguage(const std::string& newLanguage) {
  // "Chinese" is not in kLanguages, so without this mapping it would fall through to English.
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
    // The resolved name is stored, not the requested one. When the resource is missing, the nested
    // call stores "English" over it.
    s->SetString(kLanguageKey, language);
    s->SetString(kSystemLanguageKey, system);
  }
  if (debug) pl::Log::Write("System Language :" + system + "\nSelected language:" + language);
  LoadTranslations();
}

void oTranslate::LoadTranslations() {
  std::optional<std::string> text;
  if (pl::Runtime* rt = pl::Runtime::TryCurrent()) text = rt->resources().ReadText("Translations" + suffix + "/" + language);
  // A resource with a NUL byte in it is not text.
  if (text && text->find('\0') != std::string::npos) text.reset();
  if (!text) {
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

std::string oTranslate::Translate(const std::string& stringID) {
  if (!translatedDict_) return stringID;
  if (auto it = translatedDict_->find(stringID); it != translatedDict_->end()) return it->second;
  if (debug) pl::Log::Write("No entry for: " + stringID);
  std::string words = stringID;
  // An id "main_menu" without an entry reads "main menu".
  std::replace(words.begin(), words.end(), '_', ' ');
  return words;
}

void oTranslate::ResetForTests() {
  language.clear();
  englishFont.reset();
  chineseFont.reset();
  activeFont.reset();
  suffix.clear();
  debug = false;
  initialized = false;
  translatedDict_.reset();
}

}  // namespace Orvane
