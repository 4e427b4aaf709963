// Statics that hold the state of one run. Each run of the engine starts them afresh, so that a second run in
// the same process meets nothing of the one before:
//
//   static inline int siVisits = 0;
//   static inline const bool sbVisitsPerRun = RunStatics::ResetBy([] { siVisits = 0; });
#pragma once

#include <functional>

namespace Engine::RunStatics {

// Returns true, for the static that holds the registration.
bool ResetBy(std::function<void()> reset);

// For the runtime, as a run begins.
void ResetAll();

}  // namespace Engine::RunStatics
