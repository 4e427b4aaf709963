// The benchmarks' program, whose exit status is what a script that runs it goes by.

#include <gmock/gmock.h>

#include "program/process.h"

namespace Zorvane {
namespace {

using namespace Testing;

// A launch with no display to open a window on is a measurement that fails: the run says so and ends in
// failure, though the library itself counts it as done.
TEST(Bench, EndsInFailureWhenAMeasurementFails) {
  Process bench({ZORVANE_BENCH, "--benchmark_filter=^Launch/bare"},
                {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}});
  EXPECT_EQ(bench.Wait(), 1) << bench.errors();
  EXPECT_THAT(bench.output(), testing::HasSubstr("needs a display"));
  EXPECT_THAT(bench.errors(), testing::HasSubstr("zorvane-bench: 1 of the runs failed"));
}

}  // namespace
}  // namespace Zorvane
