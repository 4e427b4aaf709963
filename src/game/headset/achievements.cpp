/*
 * Sends unlock requests and progress queries to the achievement service and logs what comes back.
 * Replies arrive in callbacks, and an empty one is dropped without a message.
 */
#include "game/headset/achievements.h"

#include "engine/core/log.h"
#include "engine/storage/achievements.h"

namespace Zorvane {
namespace {
const char* truth(bool value) { return value ? "True" : "False"; }
}  // namespace

void OculusZorvaneAchievements::unlock(std::string_view achId) {
  // Logged before the request, so the attempt shows in the log even if no usable reply follows.
  Log::Info("[ACHIEVEMENTS] Unlocking achievement: {}", achId);
  Achievements::Unlock(achId, [](const auto& reply) {
    if (!reply) return;
    Log::Info("[ACHIEVEMENTS] Update. name: {}   justunlocked:{}", reply->name, truth(reply->justUnlocked));
  });
}

void OculusZorvaneAchievements::DebugProgress() {
  Achievements::GetAllProgress([](const auto& reply) {
    if (!reply) return;
    for (const Achievements::Progress& progress : *reply) {
      Log::Info("[ACHIEVEMENTS] progress: name:{}   unlocked:{}   unlockTime:{}", progress.name,
                truth(progress.isUnlocked), progress.unlockTime);
    }
  });
}

}  // namespace Zorvane
