#include "engine/core/run_statics.h"

#include <vector>

namespace Engine::RunStatics {
namespace {

// Reached from other statics' initialisers, so made on first use.
std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> saResets;
  return saResets;
}

}  // namespace

bool ResetBy(std::function<void()> reset) {
  resets().push_back(std::move(reset));
  return true;
}

void ResetAll() {
  for (const auto& reset : resets()) reset();
}

}  // namespace Engine::RunStatics
