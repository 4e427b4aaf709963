#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/resources/asset_folder.h"
#include "support/faulty_disk.h"

namespace {

// The programs run every test in one process, in any order. Each run of the engine starts its own state
// afresh; what lives longer than a run is set back here before each test.
class FreshStart : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    Engine::AssetFolder::setPath({});
    // Installed, it stays, but sound.
    Testing::FaultyDisk::siRoom = INT64_MAX;
    Testing::FaultyDisk::sbReadOnly = false;
    Testing::FaultyDisk::siSyncMs = 0;
    Testing::FaultyDisk::siSyncs = 0;
    Engine::Log::setSink({});
    Engine::Log::setEnabled(std::getenv("ZORVANE_TEST_LOG") != nullptr);
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
  return RUN_ALL_TESTS();
}
