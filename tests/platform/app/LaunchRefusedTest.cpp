// The game's command line, run as the player would run it: options that
// cannot work end the run at once with exit status 1 (or the option
// parser's own) and a reason, instead of hanging or running invisibly.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/storage/DataFolderLock.h"

namespace {

namespace fs = std::filesystem;

struct Launch {
  const char* name;
  std::string args;  // DIR stands for a fresh data folder
  bool nonZero;      // any failure status (the option parser has its own)
  int status;        // when not nonZero: the exact exit status
  const char* said;  // part of what the game prints
};

class LaunchRefused : public ::testing::TestWithParam<Launch> {};

TEST_P(LaunchRefused, RefusesWhatCannotWorkAndSaysWhy) {
  const Launch& k = GetParam();
  fs::path dir = fs::temp_directory_path() / ("pl-cli-" + std::to_string(::getpid()) + "-" + k.name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "nan.txt") << "1-5 touch=nan,3\n";
  std::unique_ptr<pl::DataFolderLock> held;
  if (std::string(k.name) == "SecondGame") held = pl::DataFolderLock::Acquire(dir.string(), nullptr);

  std::string args = k.args;
  for (size_t at; (at = args.find("DIR")) != std::string::npos;) args.replace(at, 3, dir.string());
  // Windowed runs are asked to find no display.
  std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(PL_BINARY_DIR) +
                    "/src/powderline " + args + " 2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  std::array<char, 512> buf;
  while (size_t n = std::fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
  int raw = ::pclose(p);
  ASSERT_TRUE(WIFEXITED(raw)) << out;
  if (k.nonZero)
    EXPECT_NE(WEXITSTATUS(raw), 0) << out;
  else
    EXPECT_EQ(WEXITSTATUS(raw), k.status) << out;
  EXPECT_NE(out.find(k.said), std::string::npos) << out;
  held.reset();
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Options, LaunchRefused,
    ::testing::Values(
        Launch{"NoFrames", "--headless --data-dir DIR --frames 0", true, 0, "--frames: "},
        Launch{"UnknownScene", "--headless --data-dir DIR --frames 5 --scene nowhere", false, 1,
               "powderline: --scene nowhere: scenes/nowhere.json: no such scene"},
        Launch{"ScreenshotHeadless", "--headless --data-dir DIR --frames 5 --screenshot DIR/x.png", false, 1,
               "--screenshot needs a window"},
        Launch{"NoDisplay", "--data-dir DIR --frames 5", false, 1, "use --headless to run without one"},
        Launch{"NotFiniteInput", "--headless --data-dir DIR --frames 5 --input DIR/nan.txt", false, 1,
               "line 1: 'touch=nan,3' is not a finite number"},
        Launch{"SecondGame", "--headless --data-dir DIR --frames 5", false, 1,
               "Powderline is already running on the data folder"},
        Launch{"AReportIsWritten", "--headless --data-dir DIR --frames 5 --report DIR/report.json", false, 0,
               "ResetPrefs mission count"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
