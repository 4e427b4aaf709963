#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"

// Statics are never reset, so ctest runs each test in a process of its own.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  Engine::Log::setEnabled(std::getenv("ZORVANE_TEST_LOG") != nullptr);
  return RUN_ALL_TESTS();
}
