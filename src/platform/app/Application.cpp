/*
 * Answers what the game asks of the platform: whether an address may be opened, the language, the
 * day, the data folder. The functions are static, and most that need the installed Application
 * reach it through Current(). Without one, the language comes from SDL and the folder from SDL's
 * preference path. The date override sits in this file's own variables instead, so it needs no
 * runtime and holds until cleared with null.
 */
#include "platform/app/Application.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <map>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace pl {

Application::Application(bool openBrowser, std::string dataFolder)
    : openBrowser_(openBrowser), dataFolder_(std::move(dataFolder)) {}

static Application* Current() { return Runtime::Current().Get<Application>(); }

bool Application::IsWebAddress(const std::string& url) {
  std::string lower = url.substr(0, 8);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  bool scheme = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
  if (!scheme) return false;
  // No control characters or spaces: they have no place in an address.
  for (unsigned char c : url)
    if (c < 0x21 || c == 0x7f) return false;
  size_t hostStart = url.find("//") + 2;
  return hostStart < url.size() && url[hostStart] != '/';
}

bool Application::OpenURL(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Write("Refused to open a web address that is not http or https: " + url);
    return false;
  }
  Application* app = Current();
  if (!app) return false;
  // Recorded before the browser setting is looked at, so a run that opens none still lists the
  // address and reports success.
  app->opened_.push_back(url);
  if (!app->openBrowser_) return true;
  return SDL_OpenURL(url.c_str()) == 0;
}

void Application::Quit() { Runtime::Current().RequestQuit(); }

std::string Application::LanguageForLocale(const std::string& language, const std::string& country) {
  std::string l = language, c = country;
  std::transform(l.begin(), l.end(), l.begin(), [](unsigned char ch) { return std::tolower(ch); });
  std::transform(c.begin(), c.end(), c.begin(), [](unsigned char ch) { return std::toupper(ch); });
  // The country counts for Chinese only: "zh" with "tw" gives ChineseTraditional, "zh" with no
  // country ChineseSimplified.
  if (l == "zh") {
    if (c == "TW" || c == "HK" || c == "MO" || c == "HANT") return "ChineseTraditional";
    return "ChineseSimplified";
  }
  static const std::map<std::string, std::string> names = {
      {"en", "English"},   {"de", "German"},    {"fr", "French"},     {"es", "Spanish"},   {"it", "Italian"},
      {"pt", "Portuguese"}, {"nl", "Dutch"},    {"ru", "Russian"},    {"tr", "Turkish"},   {"ar", "Arabic"},
      {"hi", "Hindi"},     {"ja", "Japanese"},  {"ko", "Korean"},     {"sv", "Swedish"},   {"da", "Danish"},
      {"fi", "Finnish"},   {"no", "Norwegian"}, {"nb", "Norwegian"},  {"pl", "Polish"},    {"cs", "Czech"},
      {"el", "Greek"},     {"he", "Hebrew"},    {"hu", "Hungarian"},  {"id", "Indonesian"}, {"ro", "Romanian"},
      {"sk", "Slovak"},    {"th", "Thai"},      {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"ca", "Catalan"},
      {"bg", "Bulgarian"}, {"is", "Icelandic"}, {"lt", "Lithuanian"}, {"lv", "Latvian"},   {"et", "Estonian"},
      {"af", "Afrikaans"}, {"eu", "Basque"},    {"be", "Belarusian"}, {"fo", "Faroese"},   {"sl", "Slovenian"},
      {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}};
  auto it = names.find(l);
  return it == names.end() ? "Unknown" : it->second;
}

std::string Application::SystemLanguage() {
  if (Application* app = Runtime::TryCurrent() ? Current() : nullptr; app && !app->languageOverride_.empty())
    return app->languageOverride_;
  // SDL lists locales in order of preference, so the first one counts. Its strings belong to the
  // list and are copied before the single SDL_free.
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return "";
  std::string out;
  if (locales[0].language) {
    std::string country = locales[0].country ? locales[0].country : "";
    out = LanguageForLocale(locales[0].language, country);
  }
  SDL_free(locales);
  return out;
}

namespace {
bool gTodayOverridden = false;
LocalDate gToday;
}  // namespace

void Application::SetTodayOverride(const LocalDate* date) {
  gTodayOverridden = date != nullptr;
  // Copied, because the caller's date may be a local variable, as in RunRecording::InstallPlayer.
  if (date) gToday = *date;
}

LocalDate Application::Today() {
  if (gTodayOverridden) return gToday;
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  // std::tm counts years from 1900, and months and days of the year from 0: tm_year 124, tm_mon 0
  // and tm_yday 0 become 2024, 1 and 1.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_yday + 1};
}

std::string Application::DataFolder() {
  Application* app = Current();
  return app ? app->dataFolder_ : DefaultDataFolder();
}

std::string Application::DefaultDataFolder() {
  char* p = SDL_GetPrefPath("", "powderline");
  std::string out = p ? p : "./powderline-data/";
  SDL_free(p);
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  // The error code keeps a failure from throwing; the path is returned either way.
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  return out;
}

}  // namespace pl
