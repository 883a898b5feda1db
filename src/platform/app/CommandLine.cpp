/*
 * Turns the program's arguments into LaunchOptions and prints the same options as help text, a
 * Markdown table and man page entries. All of it works from one table, built on first use, whose
 * entries carry both their texts and the function that checks and stores the value. Parse finds
 * the entry for each word, decides where its value comes from and hands it to that function. An
 * empty string means success throughout, and any other text is the error shown to the player.
 */
#include "platform/app/CommandLine.h"

#include <climits>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <sstream>

#ifndef PL_VERSION
// Used only when the build does not define a version itself.
#define PL_VERSION "0.0.0"
#endif

namespace pl {
namespace {

// Parses a whole decimal number in [lo, hi]; "" when good, else the error.
template <typename T>
std::string ReadNumber(const std::string& text, T lo, T hi, T* out) {
  T v{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // from_chars stops at the first character that does not fit, so the end is compared too: "60x"
  // stops at the x and is refused. It skips no leading spaces and takes no plus sign, nor a minus
  // for unsigned types. A number too large for T also ends here, not at the range check below.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty())
    return "expected a whole number, got \"" + text + "\"";
  // The target is written only after this check, so a refused number leaves the default in place.
  if (v < lo || v > hi) return "expected a number from " + std::to_string(lo) + " to " + std::to_string(hi);
  *out = v;
  return "";
}

std::string ExistingFile(const std::string& path) {
  std::error_code ec;
  // The overload with an error code does not throw, so an unreadable path counts as missing. A
  // directory is refused as well.
  return std::filesystem::is_regular_file(path, ec) ? "" : "no such file: " + path;
}

std::string NotEmpty(const std::string& v) { return v.empty() ? "expected a value" : ""; }

std::vector<CommandOption> BuildTable() {
  using O = LaunchOptions;
  using S = const std::string&;
  // The order here is the order in the help, the Markdown table and the man page. Many entries use
  // the comma operator to store the value first and then return the result of the check, so a
  // refused value may already be in the options: they are fit for use only after Parse returned
  // true.
  return {
      {"--help", "", "", "Show the options and their defaults, then quit",
       [](O& o, S) { return o.help = true, std::string(); }},
      {"--version", "", "", "Show the version, then quit", [](O& o, S) { return o.version = true, std::string(); }},
      {"--headless", "", "off", "No window or sound; both clocks advance exactly 1/60 s per frame (see --fps), as fast as the CPU allows",
       [](O& o, S) { return o.engine.headless = true, std::string(); }},
      {"--frames", "N", "no limit", "Stop after N frames (1 or more)",
       [](O& o, S v) { return ReadNumber<long long>(v, 1, 1LL << 40, &o.frames); }},
      {"--benchmark", "[SCENE]", "off; SCENE mission01",
       "Ride a scripted minute of SCENE uncapped in a window and print frames, mean fps, median, 1% low, worst second, "
       "peak memory and CPU per frame",
       [](O& o, S v) {
         o.benchmark = true;
         // Without a scene the value arrives empty, and the default from LaunchOptions,
         // "mission01", stays.
         if (!v.empty()) o.benchmarkScene = v;
         return std::string();
       }},
      {"--fps", "N", "60", "Headless frame rate: each frame lasts 1/N s of game time; the ride scores the same at any rate",
       [](O& o, S v) { return ReadNumber<int>(v, 1, 1000, &o.engine.headlessFps); }},
      {"--scene", "NAME", "the title", "Go to scene NAME instead of the title (development aid); one that would not load ends the run with status 1",
       [](O& o, S v) { return o.scene = v, NotEmpty(v); }},
      {"--data-dir", "DIR", "$XDG_DATA_HOME/powderline, else ~/.local/share/powderline",
       "Keep settings, saves, the log and screenshots all in DIR",
       [](O& o, S v) { return o.engine.dataFolder = v, NotEmpty(v); }},
      {"--seed", "N", "1", "Seed of the random numbers",
       [](O& o, S v) { return ReadNumber<uint64_t>(v, 0, UINT64_MAX, &o.engine.seed); }},
      {"--bot", "SKILL", "none", "Let a ride bot play the --scene mission: passive, blind, novice, club or expert",
       [](O& o, S v) {
         o.bot = v;
         // The match is exact and case-sensitive. A new skill has to be added here, in the error
         // text below and in the option's help.
         for (const char* skill : {"passive", "blind", "novice", "club", "expert"})
           if (v == skill) return std::string();
         return std::string("expected passive, blind, novice, club or expert");
       }},
      {"--bot-seed", "N", "1", "Seed of the ride bot's own choices",
       [](O& o, S v) { return ReadNumber<unsigned>(v, 0, UINT_MAX, &o.botSeed); }},
      {"--input", "FILE", "none", "Play the scripted input in FILE",
       [](O& o, S v) { return o.engine.inputScript = v, ExistingFile(v); }},
      {"--report", "FILE", "none", "Write a JSON report to FILE at exit, whole or not at all",
       [](O& o, S v) { return o.report = v, NotEmpty(v); }},
      {"--record", "FILE", "none", "Record the whole run's input, menus included, to FILE",
       [](O& o, S v) { return o.engine.recordPath = v, NotEmpty(v); }},
      {"--replay", "FILE", "none", "Play a recorded run or ride back from FILE (windowed or with --headless) and stop at its end",
       [](O& o, S v) { return o.engine.replayPath = v, ExistingFile(v); }},
      {"--screenshot", "FILE", "none", "Save the last rendered frame to FILE as PNG (needs a window; exit status 1 when it cannot be saved)",
       [](O& o, S v) { return o.engine.screenshotPath = v, NotEmpty(v); }},
      {"--window", "WxH", "the saved size, first 1280x720", "Window size for this run",
       [](O& o, S v) {
         int w = 0, h = 0;
         char x = 0, extra = 0;
         // The fourth field catches trailing text: "1280x720" fills three fields and passes,
         // "1280x720p" fills four and "1280x" only two, so both are refused. Sizes from 160x120 up
         // to 16384x16384 are accepted.
         if (std::sscanf(v.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') || w < 160 ||
             h < 120 || w > 16384 || h > 16384)
           return std::string("expected WxH, for example 1280x720");
         o.engine.windowWidth = w;
         o.engine.windowHeight = h;
         o.engine.windowGiven = true;
         return std::string();
       }},
      {"--fullscreen", "", "the saved setting, first off", "Start in fullscreen for this run",
       [](O& o, S) { return o.engine.fullscreen = o.engine.fullscreenGiven = true, std::string(); }},
      {"--fps-cap", "N", "the saved setting, first 60", "Cap the frame rate at N frames per second for this run, 0 for no cap",
       [](O& o, S v) { return ReadNumber<int>(v, 0, 1000, &o.engine.fpsCap); }},
      {"--vsync", "on|off", "the saved setting, first on", "Wait for the display's refresh for this run",
       [](O& o, S v) {
         if (v != "on" && v != "off") return std::string("expected on or off");
         o.engine.vsync = v == "on" ? 1 : 0;
         return std::string();
       }},
  };
}

// Gives "--frames N" for an option with a value and just "--help" for a switch; the help's column
// width is measured on this text.
std::string Usage(const CommandOption& opt) { return opt.value.empty() ? opt.name : opt.name + " " + opt.value; }

// Man pages take a backslash before a minus that is really a hyphen-minus.
std::string Roff(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '-' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

const std::vector<CommandOption>& CommandLine::Options() {
  // Built once, on the first call, and not changed afterwards, so the pointers Parse takes to its
  // entries stay valid.
  static const std::vector<CommandOption> table = BuildTable();
  return table;
}

// Works from left to right, so when an option is repeated the later value wins. It stops at the
// first error, and what earlier words have set stays in the output.
bool CommandLine::Parse(const std::vector<std::string>& args, LaunchOptions* out, std::string* error) {
  auto fail = [&](const std::string& what) {
    if (error) *error = what;
    return false;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i], value;
    bool inlineValue = false;
    // Only words starting with "--" are split, and at the first "=", so "--report=a=b" gives the
    // value "a=b".
    if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      inlineValue = true;
    }
    const CommandOption* opt = nullptr;
    for (auto& o : Options())
      if (o.name == name) opt = &o;
    if (!opt) return fail("unknown option " + name + " (see --help)");
    if (opt->value.empty()) {
      // The flag tells an empty inline value from none at all, so "--help=" is refused too.
      if (inlineValue) return fail(name + " takes no value");
    } else if (!inlineValue) {
      // A value in brackets may be left out: the next word is taken only
      // when it is not another option.
      const bool optional = opt->value.front() == '[';
      // In "--benchmark --headless" the second word is left for the next round and the scene stays
      // empty. A required value takes the next word whatever it looks like, and is missing only at
      // the end of the arguments.
      if (i + 1 < args.size() && !(optional && args[i + 1].rfind("--", 0) == 0)) {
        value = args[++i];
      } else if (!optional) {
        return fail(name + " needs a value: " + Usage(*opt));
      }
    }
    // An empty inline value, as in "--scene=", gets this far; the entry's own check then refuses
    // it.
    if (std::string e = opt->apply(*out, value); !e.empty()) return fail(name + ": " + e);
  }
  return true;
}

bool CommandLine::Parse(int argc, char** argv, LaunchOptions* out, std::string* error) {
  // Skips the program name. With argc 0 there is none to skip, and starting at argv keeps the
  // range empty instead of running backwards.
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return Parse(args, out, error);
}

std::string CommandLine::Version() { return PL_VERSION; }

std::string CommandLine::VersionText() { return "Powderline " + Version() + "\n"; }

std::string CommandLine::HelpText() {
  std::ostringstream out;
  out << "Powderline " << Version() << ": carve, jump, grind and spin down looping snowy courses.\n\n"
      << "Usage: powderline [options]\n\nOptions:\n";
  size_t width = 0;
  // A first pass finds the widest usage text so that the second can line up the help. The widest
  // is "--benchmark [SCENE]" with 19 characters, so "--help" with 6 gets 19 - 6 + 2 = 15 spaces.
  for (auto& o : Options()) width = std::max(width, Usage(o).size());
  for (auto& o : Options()) {
    std::string u = Usage(o);
    out << "  " << u << std::string(width - u.size() + 2, ' ') << o.help;
    if (!o.fallback.empty()) out << " (default: " << o.fallback << ")";
    out << "\n";
  }
  return out.str();
}

std::string CommandLine::MarkdownTable() {
  // A "|" inside a cell would end it.
  auto cell = [](const std::string& text) {
    std::string out;
    // The value "on|off" of --vsync is one that needs this.
    for (char c : text) out += c == '|' ? std::string("\\|") : std::string(1, c);
    return out;
  };
  std::ostringstream out;
  out << "| option | meaning | default |\n|---|---|---|\n";
  for (auto& o : Options()) out << "| `" << cell(Usage(o)) << "` | " << cell(o.help) << " | " << cell(o.fallback) << " |\n";
  return out.str();
}

std::string CommandLine::ManOptions() {
  std::ostringstream out;
  for (auto& o : Options()) {
    // After .TP the next line is the tag and the text below it the indented description. The name
    // is bold through .B, and the value switches to italics and back to roman.
    out << ".TP\n.B " << Roff(o.name);
    if (!o.value.empty()) out << " \\fI" << Roff(o.value) << "\\fR";
    out << "\n" << Roff(o.help);
    if (!o.fallback.empty()) out << " (default: " << Roff(o.fallback) << ")";
    // The full stop is added here, so the help texts in the table are written without one.
    out << ".\n";
  }
  return out.str();
}

}  // namespace pl
