#pragma once
// Application services: quit, open a web address, the device language, the
// local date, the data folder. Installed once per run; the headless backend
// records web addresses instead of opening a browser.
#include <string>
#include <vector>

#include "platform/core/Service.h"

namespace pl {

struct LocalDate {
  int year = 1970, month = 1, day = 1;
  int dayOfYear = 1;  // 1..366
};

class Application : public Service {
 public:
  // Opens the address in the browser: only http:// and https:// addresses are
  // passed on, and never through a shell. False when refused.
  static bool OpenURL(const std::string& url);
  static void Quit();
  // The device language as one of the game's language names ("English",
  // "German", "ChineseSimplified", ...); "" when the platform names none.
  static std::string SystemLanguage();
  static LocalDate Today();
  // A replayed run sees the date its recording was made on.
  static void SetTodayOverride(const LocalDate* date);
  // Where the settings, saves and the log live (ends without a slash).
  static std::string DataFolder();

  // Maps a locale ("de", "pt_BR", "zh_TW", "zh-Hant") to a language name;
  // languages the game does not name read as "Unknown".
  static std::string LanguageForLocale(const std::string& language, const std::string& country);
  static bool IsWebAddress(const std::string& url);

  explicit Application(bool openBrowser, std::string dataFolder);
  const std::vector<std::string>& openedURLs() const { return opened_; }
  // Overrides the device language (tests); "" returns to the device's own.
  void SetLanguageOverride(std::string language) { languageOverride_ = std::move(language); }
  // SDL's preference path (or ./powderline-data when it gives none).
  static std::string DefaultDataFolder();

 private:
  bool openBrowser_;
  std::string dataFolder_;
  std::string languageOverride_;
  std::vector<std::string> opened_;
};

}  // namespace pl
