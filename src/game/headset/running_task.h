// What is known of the task being played. It outlives the scenes: the tasks menu chooses it, and the game
// scene reads it. The touch edition never chooses one, and uses only the discovery flags.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/run_statics.h"
#include "foundation/prelude.h"
#include "simulation/elements/names.h"

namespace Zorvane {

struct RunningTask {
  // Places in the tasks file. The challenges come first.
  static constexpr int kiChallengeCount = 27;
  static constexpr int kiFreePlay = 27;
  static constexpr int kiTutorial = 28;

  // The task's bit in the stored set of completed challenges.
  static constexpr int ChallengeBit(int task) { return int(1U << ((task + 1) % 32)); }
  // Such as "Audio/Challenges/Challenge_3_Title".
  static std::string NarrationPath(int task, std::string_view part);

  // Makes this entry of the tasks file the running task.
  static void Choose(int task);
  // Forgets what the last game scene left half done.
  static void BeginScene();

  static bool isFreePlay() { return taskSelected == kiFreePlay; }
  static std::optional<Names> storedStartingElement();
  static bool IsStoredTarget(int atomicNumber);

  static inline int taskSelected = 0;
  static inline int challengeIndex = 0;  // Its bit.
  // The key of the success message. A task whose message is the empty text is never completed.
  static inline std::optional<std::string> challengeCompletedString;
  static inline std::string challengeCompletedAPIString;
  static inline bool mbChallengeCompleted = false;

  static inline std::array<bool, 118> elementNamesPlayedInChallenge{};
  static inline bool firstElementInChallenge = true;
  static inline bool elementDescriptionPanelActive = false;
  static inline bool elementDescriptionExitPanel = false;

 private:
  // A new run has chosen nothing yet.
  static inline const bool sbSetPerRun = RunStatics::ResetBy([] {
    taskSelected = challengeIndex = 0;
    challengeCompletedString.reset();
    challengeCompletedAPIString.clear();
    mbChallengeCompleted = false;
    elementNamesPlayedInChallenge = {};
    firstElementInChallenge = true;
    elementDescriptionPanelActive = elementDescriptionExitPanel = false;
  });
};

}  // namespace Zorvane
