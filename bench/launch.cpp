// The time from launch to the first picture in a real window, and the peak memory of the first frames,
// beside those of a bare OpenGL window. Each launch is this program, started again with --launch.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "content/scenes.h"
#include "engine/core/log.h"
#include "engine/host/runtime.h"
#include "engine/host/window_device.h"

namespace {

using namespace Engine;

constexpr int kiFramesForMemory = 400;

long peakKibibytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmHWM:") {
  }
  long peak = 0;
  status >> peak;
  return peak;
}

// Prints a line at the first picture, and the peak memory at the end.
template <class Frame>
void showFrames(Frame frame) {
  frame();
  glFinish();
  std::puts("shown");
  std::fflush(stdout);
  for (int i = 0; i < kiFramesForMemory; ++i) frame();
  fmt::print("{}\n", peakKibibytes());
}

void launch(std::string_view what) {
  const auto kind = HardwareKindNamed(what);
  if (!kind) {
    const GlWindow window(GlWindow::Kind::OnScreen, {1280, 720});
    return showFrames([&] {
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      SDL_GL_SwapWindow(window.handle());
    });
  }
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("zorvane-bench-{}", getpid());
  {
    WindowDevice device(*kind);
    Runtime runtime(device, {folder, 1, RunOptions::Sound::Speakers});
    Zorvane::Content::StartGame();
    showFrames([&] { runtime.RunFrame(); });
  }
  std::filesystem::remove_all(folder);
}

void Launch(benchmark::State& state, const char* what) {
  const std::string command = fmt::format("exec /proc/{}/exe --launch {}", getpid(), what);
  for ([[maybe_unused]] auto round : state) {
    const auto start = std::chrono::steady_clock::now();
    const std::unique_ptr<FILE, decltype(&pclose)> child{popen(command.c_str(), "r"), &pclose};
    std::array<char, 32> line{};
    if (!std::fgets(line.data(), line.size(), child.get())) return state.SkipWithError("needs a display");
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (std::fgets(line.data(), line.size(), child.get()))
      state.counters["peak_MiB"] = std::stod(line.data()) / 1024;
  }
}

void threeRounds(benchmark::internal::Benchmark* benchmark) {
  benchmark->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Launch, bare, "bare")->Apply(threeRounds);
BENCHMARK_CAPTURE(Launch, tablet, "tablet")->Apply(threeRounds);
BENCHMARK_CAPTURE(Launch, headset, "headset")->Apply(threeRounds);

// Passes every report on to the one the flags chose, and counts the measurements that failed.
class CountingFailures : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& context) override { return mShown.ReportContext(context); }
  void ReportRuns(const std::vector<Run>& runs) override {
    failed += std::ranges::count_if(runs, [](const Run& run) { return run.error_occurred; });
    mShown.ReportRuns(runs);
  }
  void Finalize() override { mShown.Finalize(); }

  long failed = 0;

 private:
  // The library's own, which it keeps.
  benchmark::BenchmarkReporter& mShown = *benchmark::CreateDefaultDisplayReporter();
};

}  // namespace

int main(int argc, char** argv) try {
  Log::setEnabled(false);
  if (argc == 3 && std::string_view(argv[1]) == "--launch") {
    launch(argv[2]);
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  CountingFailures reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // A run whose measurement failed is a failed run, whatever it printed.
  if (reporter.failed > 0) {
    fmt::print(stderr, "zorvane-bench: {} of the runs failed\n", reporter.failed);
    return 1;
  }
  return 0;
} catch (const std::exception& error) {
  Log::Notice("{}", error.what());
  return 1;
}
