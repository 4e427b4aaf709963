// zorvane-soak: lets the random player loose for a long time. Best run from the sanitize build.

#include <malloc.h>

#include <CLI/CLI.hpp>

#include "engine/core.h"
#include "player/random_player.h"

int main(int argc, char** argv) {
  using namespace Zorvane;
  std::string device, dataFolder;
  uint64_t seed = 1;
  int64_t frames = 1'000'000;
  CLI::App options{"Plays Zorvane at random, and checks that it stays sound.", "zorvane-soak"};
  options.add_option("--device", device)
      ->required()
      ->check(CLI::IsMember({"phone", "tablet", "headset", "headset-go", "headset-gaze"}));
  options.add_option("--data-dir", dataFolder, "Where progress is kept; by default nowhere");
  options.add_option("--seed", seed);
  options.add_option("--frames", frames);
  CLI11_PARSE(options, argc, argv);

  Log::setEnabled(false);
  RandomPlayer player(HardwareKindNamed(device).value(), dataFolder, seed);
  constexpr int kiReports = 5;
  try {
    for (int report = 1; report <= kiReports; ++report) {
      // The targets are shares of the total: 200,000, 400,000 and so on for a million. Bursts are
      // played whole and overshoot a little, but the overshoot does not add up. With few frames,
      // one burst may pass several targets, and the later reports then play nothing.
      player.PlayUntil(frames * report / kiReports);
      fmt::print("frame {}: {} objects, {} elements found, {} KiB of heap in use\n", player.framesPlayed(),
                 player.status().objects, player.status().found, mallinfo2().uordblks / 1024);
    }
  } catch (const Error& error) {
    // A frame is counted after it has been watched, so for an error found by watch this is the
    // number of frames that passed before the failing one.
    fmt::print("frame {}: {}\n", player.framesPlayed(), error.what());
    return 1;
  }
  for (const auto& [place, count] : player.visits()) fmt::print("{:>9} frames in {}\n", count, place);
  return 0;
}
