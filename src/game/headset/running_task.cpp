/*
 * Turns one entry of the tasks file into state that the next scene can read. Choose writes the
 * starting element and the target flags to the store and keeps the message, the API name and the
 * bit in statics. storedStartingElement and IsStoredTarget read the store back through the same
 * keys. Numbers outside 1 to 118 are logged and left out.
 */
#include "game/headset/running_task.h"

#include "engine/core/log.h"
#include "engine/storage/store.h"
#include "game/headset/vr_manager.h"
#include "game/ui/short_text.h"
#include "simulation/preferences.h"

namespace Zorvane {
namespace {

constexpr std::string_view ksStartingElementKey = "challenge_element_starting_element";
constexpr int kiLastElement = 118;

ShortText targetKey(int atomicNumber) { return ShortText("challenge_element_to_unlock_{}", atomicNumber); }

bool isElement(int atomicNumber) { return atomicNumber >= 1 && atomicNumber <= kiLastElement; }

// Whether a number from the tasks file can be used; says so if not.
bool accept(int atomicNumber, int task) {
  if (!isElement(atomicNumber)) {
    Log::Notice("entry {} of the tasks file names element {}, which does not exist", task, atomicNumber);
  }
  return isElement(atomicNumber);
}

}  // namespace

// Tasks count from 0 but clips from 1, so task 0 has the clips of Challenge_1.
std::string RunningTask::NarrationPath(int task, std::string_view part) {
  return fmt::format("Audio/Challenges/Challenge_{}_{}", task + 1, part);
}

void RunningTask::Choose(int task) {
  const Json& entry = VRManager::GJD()[task];
  const Json& start = entry["StartingElement"];
  // Zero stands for no starting element. It is written too, or the last task's element would stay
  // in the store.
  Store::SetInt(ksStartingElementKey,
                !start.isEmpty() && accept(start.integer(), task) ? start.integer() : 0);
  // The flags of the task chosen before are still in the store, so all are cleared before this
  // entry's are set.
  for (int number = 1; number <= kiLastElement; ++number) Store::SetInt(targetKey(number), 0);
  for (const Json& target : entry["Notes"]) {
    Log::Info("ELement Selected: {}", target.integer());
    if (accept(target.integer(), task)) Store::SetInt(targetKey(target.integer()), 1);
  }

  const Json& message = entry["Unlocked Description"];
  challengeCompletedString = message.isEmpty() ? std::nullopt : std::optional(message.text());
  challengeCompletedAPIString = entry["API name"].text();
  challengeIndex = ChallengeBit(task);
  taskSelected = task;
  firstElementInChallenge = true;
  if (task == kiTutorial) Preferences::SetBool(Preferences::Names::TutorialActivated, true);
}

void RunningTask::BeginScene() {
  mbChallengeCompleted = elementDescriptionPanelActive = elementDescriptionExitPanel = false;
}

std::optional<Names> RunningTask::storedStartingElement() {
  const int atomicNumber = Store::GetInt(ksStartingElementKey);
  // A stored 1 gives Names(0), and a stored 0 gives nothing.
  return isElement(atomicNumber) ? std::optional(Names(atomicNumber - 1)) : std::nullopt;
}

bool RunningTask::IsStoredTarget(int atomicNumber) { return Store::GetInt(targetKey(atomicNumber)) == 1; }

}  // namespace Zorvane
