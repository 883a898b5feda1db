#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "support/ClassState.h"

namespace {

// Every test starts and ends with the game's class-wide state at its
// start-up values, whatever the test before it left behind.
class ClassStateReset : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { pltest::ResetClassState(); }
  void OnTestEnd(const ::testing::TestInfo&) override { pltest::ResetClassState(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ClassStateReset);
  // Tests read the log through their own sinks; keep the console quiet.
  pl::Log::SetEcho(false);
  return RUN_ALL_TESTS();
}
