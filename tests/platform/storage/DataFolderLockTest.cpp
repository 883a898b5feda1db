// One game at a time per data folder: a second start on the same folder is
// refused with the first one's process id, so two runs never overwrite each
// other's progress; once the first ends the folder is free again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/app/Engine.h"
#include "platform/core/Runtime.h"
#include "support/TestRuntime.h"

namespace {

namespace fs = std::filesystem;

TEST(DataFolderLock, ASecondGameOnTheSameFolderIsRefused) {
  fs::path dir = fs::temp_directory_path() / ("pl-lock-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  pl::EngineOptions options;
  options.dataFolder = dir.string();
  {
    pltest::TestRuntime first(options);
    ASSERT_TRUE(first.ok);
    pl::Runtime second(pl::Runtime::Options{true, 1});
    std::string error;
    EXPECT_FALSE(pl::Engine::Setup(second, options, &error));
    EXPECT_EQ(error, "Powderline is already running on the data folder " + dir.string() + " (process " +
                         std::to_string(::getpid()) + "); close it first");
  }
  pl::Runtime third(pl::Runtime::Options{true, 1});
  std::string error;
  EXPECT_TRUE(pl::Engine::Setup(third, options, &error)) << error;
  third.Shutdown();
  fs::remove_all(dir);
}

}  // namespace
