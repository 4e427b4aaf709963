// Everything that the game keeps between runs: the values below, and for each member of Elements::Names a
// flag that says it has been discovered. Read and write them through PreferencesBase.
#pragma once

#include "foundation/preferences/preferences_base.h"
#include "simulation/elements/names.h"

namespace Zorvane {
inline namespace Storage {

class Preferences : public PreferencesBase {
 public:
  enum class Names {
    RunCount = 0,                     // int
    ChallengesCompleted = 1,          // int: bit (task index + 1) for each completed task
    UnstableElementsCreated = 2,      // int: countdowns since the last reset
    UnstableElementsCreatedEver = 3,  // int
    TutorialActivated = 4,            // bool: the headset's game scene is to run the tutorial
    DecayAlertDisplayed = 5,          // bool
    BohrMode = 6,                     // bool
    LaunchRoom_VO_Listened = 11,      // string: a JSON array of the facilities whose narration has been heard
    GameComplete = 12,                // bool: the completion achievement has been granted
  };

  void OnStart() override;

  // Shortcuts for developers.
  static void FindElements();
  static void FindAllButOneElements();  // Helium.
  static void BeatChallenges();
  static void BeatAllButOneChallenges();  // The first.
};

// The key in the store.
std::string_view ToString(Preferences::Names name);

}  // namespace Storage
}  // namespace Zorvane
