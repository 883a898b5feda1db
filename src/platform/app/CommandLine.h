#pragma once
// The game's command line: one table of options drives the parser, --help,
// --version, the README's options table and the man page.
//
// Each entry is one option: its name, the value it takes ("" for a switch),
// its default as shown to the player, one line of help, and how it sets the
// launch options. Adding an option is adding an entry.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/EngineOptions.h"

namespace pl {

// What one run was asked to do.
struct LaunchOptions {
  EngineOptions engine;
  long long frames = 0;  // 0 = until the player quits
  std::string scene;
  std::string report;
  std::string bot;        // a ride bot plays the mission: passive, blind, novice, club or expert
  unsigned botSeed = 1;   // seed of the bot's own choices
  bool benchmark = false;                   // --benchmark [SCENE]
  std::string benchmarkScene = "mission01";
  bool help = false;
  bool version = false;
};

struct CommandOption {
  std::string name;      // "--frames"
  std::string value;     // "N", "FILE", "" for a switch
  std::string fallback;  // the default, as the help shows it
  std::string help;
  // Sets the option from its value ("" for a switch); returns an error text,
  // "" when the value is good.
  std::function<std::string(LaunchOptions&, const std::string&)> apply;
};

class CommandLine {
 public:
  static const std::vector<CommandOption>& Options();
  // Parses argv[1..]; false with `error` naming the option on a bad or
  // unknown option or a missing value. Accepts "--name value" and
  // "--name=value".
  static bool Parse(const std::vector<std::string>& args, LaunchOptions* out, std::string* error);
  static bool Parse(int argc, char** argv, LaunchOptions* out, std::string* error);

  static std::string Version();      // "0.1.0"
  static std::string VersionText();  // what --version prints
  static std::string HelpText();     // what --help prints
  static std::string MarkdownTable();  // the README's options table
  static std::string ManOptions();     // the OPTIONS section of the man page (roff)
};

}  // namespace pl
