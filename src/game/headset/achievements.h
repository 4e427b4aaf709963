// Reports achievements to the headset's service. Each is sent and forgotten.
#pragma once

#include <string_view>

#include "foundation/prelude.h"

namespace Zorvane {

class OculusZorvaneAchievements {
 public:
  static constexpr std::string_view AchievementFinishTutorial = "Zorvane.Game1.FinishTutorial";
  static constexpr std::string_view ksAllFacilitiesHeard = "Zorvane.LR.FacilityAudio";
  static constexpr std::string_view ksGameCompleted = "Zorvane.Completed";
  static constexpr std::string_view AchievementFinishTutorial1() { return AchievementFinishTutorial; }

  static void unlock(std::string_view achId);
  static void FinishTutorial() { unlock(AchievementFinishTutorial); }
  static void ChallengeCompleted(std::string_view challengeString) { unlock(challengeString); }
  // Logs the state of every achievement.
  static void DebugProgress();
};

}  // namespace Zorvane
