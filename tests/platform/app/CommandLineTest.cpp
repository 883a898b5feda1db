// The command line: one option table behind the parser, --help, the README
// and the man page.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/app/CommandLine.h"

namespace {

using pl::CommandLine;
using pl::LaunchOptions;

// Feeds argument lists to the command line parser and compares the filled LaunchOptions or the
// error text, then checks that the help, man page and README agree with the option table. The
// helper below lets a test leave out the error text when it only needs the result. The
// documentation tests walk CommandLine::Options() or compare the generated table, so a new option
// is covered without editing them.
bool Parse(std::vector<std::string> args, LaunchOptions* out, std::string* error = nullptr) {
  std::string e;
  bool ok = CommandLine::Parse(args, out, &e);
  if (error) *error = e;
  return ok;
}

TEST(CommandLine, EveryOptionReachesTheLaunchOptions) {
  LaunchOptions o;
  // Values are given both ways, after an equals sign for the scene and as the next argument for
  // the others.
  ASSERT_TRUE(Parse({"--headless", "--frames", "300", "--scene=mission01", "--data-dir", "/tmp/d", "--seed", "7",
                     "--report", "r.json", "--screenshot", "s.png", "--window", "800x600", "--fullscreen",
                     "--fps-cap", "30", "--vsync", "off"},
                    &o));
  EXPECT_TRUE(o.engine.headless);
  EXPECT_EQ(o.frames, 300);
  EXPECT_EQ(o.scene, "mission01");
  EXPECT_EQ(o.engine.dataFolder, "/tmp/d");
  EXPECT_EQ(o.engine.seed, 7u);
  EXPECT_EQ(o.report, "r.json");
  EXPECT_EQ(o.engine.screenshotPath, "s.png");
  EXPECT_EQ(o.engine.windowWidth, 800);
  EXPECT_EQ(o.engine.windowHeight, 600);
  EXPECT_TRUE(o.engine.windowGiven && o.engine.fullscreen && o.engine.fullscreenGiven);
  EXPECT_EQ(o.engine.fpsCap, 30);
  EXPECT_EQ(o.engine.vsync, 0);

  // Unset must differ from off: "--vsync off" gives 0 above, while no option at all gives -1.
  LaunchOptions defaults;
  ASSERT_TRUE(Parse({}, &defaults));
  EXPECT_EQ(defaults.engine.fpsCap, -1);  // the saved setting decides
  EXPECT_EQ(defaults.engine.vsync, -1);
  // The given flags stay false, which tells a default window apart from one that was asked for.
  EXPECT_FALSE(defaults.engine.windowGiven || defaults.engine.fullscreenGiven);
}

// Numbers must be whole and fully used up: "60fps" and "800x600x2" fail on what follows the valid
// part. "12x9" has the right shape and is still refused.
TEST(CommandLine, BadOptionsAreErrorsNamingTheOption) {
  const struct {
    std::vector<std::string> args;
    const char* mentions;
  } cases[] = {
      {{"--frames"}, "--frames needs a value"},  {{"--frames", "ten"}, "--frames"},
      {{"--frames", "-3"}, "--frames"},          {{"--window", "12x9"}, "--window"},
      {{"--window", "800x600x2"}, "--window"},   {{"--vsync", "maybe"}, "--vsync"},
      {{"--fps-cap", "60fps"}, "--fps-cap"},     {{"--headless=yes"}, "--headless takes no value"},
      {{"--input", "/no/such/file"}, "--input"}, {{"--jump"}, "unknown option --jump"},
      {{"--data-dir="}, "--data-dir"},
  };
  for (auto& c : cases) {
    LaunchOptions o;
    std::string error;
    EXPECT_FALSE(Parse(c.args, &o, &error)) << c.args[0];
    // Only a part of the message is compared, so its wording can change as long as the option is
    // still named.
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

TEST(CommandLine, HelpListsEveryOptionWithItsDefault) {
  const std::string help = CommandLine::HelpText();
  const std::string man = CommandLine::ManOptions();
  for (auto& o : CommandLine::Options()) {
    EXPECT_NE(help.find("  " + o.name), std::string::npos) << o.name;
    // Options without a fallback have no default to show, so the help line is not checked for one.
    if (!o.fallback.empty()) {
      EXPECT_NE(help.find(o.help + " (default: " + o.fallback + ")"), std::string::npos) << o.name;
    }
    std::string roffName;
    // In roff a plain hyphen may be set as a typographic one, so the man page escapes each:
    // --fps-cap becomes \-\-fps\-cap.
    for (char c : o.name) roffName += c == '-' ? std::string("\\-") : std::string(1, c);
    EXPECT_NE(man.find(".B " + roffName), std::string::npos) << o.name;
  }
  EXPECT_EQ(CommandLine::VersionText(), "Powderline " + CommandLine::Version() + "\n");
  EXPECT_FALSE(CommandLine::Version().empty());
}

// The README shows the same table the parser uses; when an option changes,
// paste the table printed in the failure into the README.
TEST(CommandLine, ReadmeShowsTheOptionTable) {
  std::ifstream in(std::string(PL_RESOURCE_DIR) + "/../README.md");
  // Stops here when the README cannot be opened, as the comparison below would then blame the
  // table.
  ASSERT_TRUE(in);
  std::stringstream readme;
  readme << in.rdbuf();
  const std::string table = CommandLine::MarkdownTable();
  // The table must appear character for character, spacing included.
  EXPECT_NE(readme.str().find(table), std::string::npos) << "README.md should hold this options table:\n" << table;
}

}  // namespace
