// What a frame of each scene costs. docs/performance.md explains the columns.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

#include "engine/core/scenes.h"
#include "engine/storage/store.h"
#include "game/headset/headset_scenes.h"
#include "game/headset/running_task.h"
#include "game/states/state_manager.h"
#include "player/player.h"
#include "simulation/atom/atom.h"
#include "simulation/audio/atom_audio_controller.h"
#include "simulation/elements/element_manager.h"
#include "simulation/preferences.h"
#include "simulation/rendering/particle_builder.h"
#include "support/allocations.h"

namespace Zorvane {
namespace {

constexpr int kiSecond = 60;

template <class Work>
double millisecondsFor(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.at(values.size() / 2);
}

// Frames come here far faster than a disk syncs. A player's clock gives the disk the time that a frame lasts,
// so before each measured frame the bench waits, unmeasured, until every change is on the disk, as the driver
// does. The store's own bound ends the wait on a disk that does not answer; this one only guards the bench.
bool waitForTheDisk() {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds{60};
  while (!Engine::Store::HasSettled(Engine::Store::Mark())) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds{1});
  }
  return true;
}

// A folder of its own for each game's store, which the game would otherwise say it cannot keep, in a popup.
// The game, and with it the store, ends before its folder is removed. A folder that cannot be removed whole
// is left, with a word, and the bench goes on.
struct StoreFolder {
  StoreFolder() {
    if (!mkdtemp(path.data())) throw std::runtime_error("no folder for the store");
  }
  ~StoreFolder() {
    std::error_code error;
    for (int attempt = 0; attempt < 10; ++attempt) {
      error.clear();
      std::filesystem::remove_all(path, error);
      if (!error) return;
      std::this_thread::sleep_for(std::chrono::milliseconds{100});
    }
    std::fprintf(stderr, "zorvane-bench: %s is left: %s\n", path.c_str(), error.message().c_str());
  }
  StoreFolder(const StoreFolder&) = delete;
  StoreFolder& operator=(const StoreFolder&) = delete;
  std::string path = (std::filesystem::temp_directory_path() / "zorvane-bench-XXXXXX").string();
};

// A veteran's game, in which no popup or description interrupts.
struct Veteran : StoreFolder, Player {
  explicit Veteran(HardwareKind kind) : Player(SimulatedHardware{kind}, {.dataFolder = path}) {
    ElementManager::DiscoverTable();
    Preferences::SetInt(Preferences::Names::UnstableElementsCreated, 1);
    Preferences::SetBool(Preferences::Names::DecayAlertDisplayed, true);
    Step(2 * kiSecond);
  }
  ~Veteran() override { waitForTheDisk(); }
  Veteran(const Veteran&) = delete;
  Veteran& operator=(const Veteran&) = delete;
  void Enter(std::string_view scene, int seconds) {
    Scenes::Load(scene);
    Step(seconds * kiSecond);
  }
  // It lasts ten seconds.
  void BecomeOganesson() {
    StateManager::currentAtom()->Initialise(ElementManager::GetElementFromName(Names::Oganesson));
    Step(2 * kiSecond);
  }
};

// `renew` brings the scene to the moment that is measured; a second of it is measured each time.
void measure(benchmark::State& state, Player& player, const Action& renew = {}) {
  std::vector<double> frames, rendered, allocations;
  int drawCalls = 0, triangles = 0;
  const auto step = [&] { player.Step(); };
  for ([[maybe_unused]] auto round : state) {
    if (renew) renew();
    for (int i = 0; i < kiSecond; ++i) {
      double milliseconds = 0;
      allocations.push_back(
          double(Testing::AllocationsDuring([&] { milliseconds = millisecondsFor(step); })));
      frames.push_back(milliseconds);
      drawCalls = std::max(drawCalls, player.runtime.drawList().drawCallCount());
      triangles = std::max(triangles, player.runtime.drawList().triangleCount());
    }
    state.SetIterationTime(median({frames.end() - kiSecond, frames.end()}) / 1000);
    if (renew) renew();
    for (int i = 0; i < kiSecond; ++i) {
      rendered.push_back(millisecondsFor([&] {
        step();
        player.device.Render(player.runtime.Redraw(false));
      }));
    }
  }
  state.counters["allocs"] = median(allocations);
  state.counters["quiet_%"] = 100.0 * double(std::ranges::count(allocations, 0)) / double(allocations.size());
  state.counters["draws"] = drawCalls;
  state.counters["triangles"] = triangles;
  state.counters["rendered_ms"] = median(rendered);
}

void TouchHydrogen(benchmark::State& state) {
  Veteran player(HardwareKind::Tablet);
  measure(state, player);
}

void TouchOganesson(benchmark::State& state) {
  Veteran player(HardwareKind::Tablet);
  measure(state, player, [&] { player.BecomeOganesson(); });
}

void PeriodicTable(benchmark::State& state) {
  Veteran player(HardwareKind::Tablet);
  StateManager::SwitchState(StateTypes::PeriodicTable);
  player.Step(3 * kiSecond);
  measure(state, player);
}

void LaunchRoom(benchmark::State& state) {
  Veteran player(HardwareKind::Headset);
  player.Step(25 * kiSecond);
  measure(state, player);
}

void TasksMenu(benchmark::State& state) {
  Veteran player(HardwareKind::Headset);
  player.Enter(HeadsetScenes::ksTasks, 2);
  measure(state, player);
}

void HeadsetOganesson(benchmark::State& state) {
  Veteran player(HardwareKind::Headset);
  RunningTask::Choose(RunningTask::kiFreePlay);
  player.Enter(HeadsetScenes::ksGame, 15);
  measure(state, player, [&] {
    player.BecomeOganesson();
    ParticleBuilder::CreateExplosion({});
  });
}

// With speakers, another thread decodes the loops; the loopback mixer would charge them to a frame.
void decodeElectronLoops(Player& player) {
  SceneObject& object = SceneObject::Create("Rehearsal");
  for (const AudioClipPtr& clip : StateManager::currentAtom()->audioController().electronPasses) {
    auto& source = object.Add<AudioSource>(clip);
    source.loop = true;
    source.Play();
  }
  Destroy(object);
  player.Step(kiSecond);
}

// The worst frame, from the request until the next screen has settled, in a fresh game each time.
// The sound is decoded and mixed too, and the progress is kept in a real store. The disk is given its time
// between frames, so the three seconds are those of a player's clock, however busy the machine.
void worstFrame(benchmark::State& state, const Action& request) {
  for ([[maybe_unused]] auto round : state) {
    double worst = 0;
    const char* failure = nullptr;
    {
      const StoreFolder folder;
      Player player(SimulatedHardware{HardwareKind::Tablet},
                    {.dataFolder = folder.path, .sound = RunOptions::Sound::Loopback});
      player.Step(2 * kiSecond);
      decodeElectronLoops(player);
      request();
      for (int i = 0; i < 3 * kiSecond && !failure; ++i) {
        if (!waitForTheDisk()) failure = "the disk did not settle within a minute";
        worst = std::max(worst, millisecondsFor([&] { player.Step(); }));
      }
      if (!failure && player.status().state == StateTypes::Build) failure = "the screen did not change";
      waitForTheDisk();
    }
    if (failure) return state.SkipWithError(failure);
    state.SetIterationTime(worst / 1000);
  }
}

void WorstOfDiscovery(benchmark::State& state) {
  worstFrame(state, [] {
    using enum SubatomicParticle::Types;
    RunningTask::elementNamesPlayedInChallenge.fill(false);
    for (const auto type : {Neutron, Proton, Electron})
      StateManager::currentAtom()->AddParticlesSafely(type, 1);
  });
}

void WorstOfTableWave(benchmark::State& state) {
  worstFrame(state, [] { StateManager::SwitchState(StateTypes::PeriodicTable); });
}

void fiveRounds(benchmark::internal::Benchmark* benchmark) {
  benchmark->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
}

BENCHMARK(TouchHydrogen)->Apply(fiveRounds);
BENCHMARK(TouchOganesson)->Apply(fiveRounds);
BENCHMARK(PeriodicTable)->Apply(fiveRounds);
BENCHMARK(LaunchRoom)->Apply(fiveRounds);
BENCHMARK(TasksMenu)->Apply(fiveRounds);
BENCHMARK(HeadsetOganesson)->Apply(fiveRounds);
BENCHMARK(WorstOfDiscovery)->Apply(fiveRounds);
BENCHMARK(WorstOfTableWave)->Apply(fiveRounds);

}  // namespace
}  // namespace Zorvane
