#include <gtest/gtest.h>

#include "platform/core/Log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests read the log through their own sinks; keep the console quiet.
  pl::Log::SetEcho(false);
  return RUN_ALL_TESTS();
}
