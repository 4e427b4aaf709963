/*
 * Sets up the headset edition once and then tracks the pointing hand. OnCreate loads the tasks,
 * recognises the headset and starts the achievements, in that order; the statics it fills are what
 * the scenes' controllers read. OnFrame delivers achievement replies and swaps hands when
 * pointsWithLeftHand disagrees with the stored one.
 */
#include "game/headset/vr_manager.h"

#include <algorithm>

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/resources/text_resources.h"
#include "engine/storage/achievements.h"
#include "engine/xr/headset.h"
#include "foundation/platform/enum_extensions.h"
#include "game/headset/running_task.h"

namespace Zorvane {
namespace {
constexpr std::string_view ksTasksFile = "JSON/game1_tasks";
constexpr int kiAntiAliasing = 4;
constexpr float kfSharperEyes = 1.4f;
constexpr float kfDisplayFrequency = 60;
}  // namespace

void VRManager::OnCreate() {
  // A later manager goes before it reads or sets anything, so the first keeps its hand and its
  // tasks.
  if (instance) {
    setEnabled(false);
    return Destroy(sceneObject());
  }
  if (Application::isDebugBuild()) {
    Log::Info("********** THIS IS A DEBUG BUILD! **********");
  } else {
    Log::setEnabled(false);
    Log::Info("********** THIS IS A RELEASE BUILD! **********");
  }
  instance = this;
  sceneObject().KeepAcrossScenes();

  Log::Info("[VRMANAGER] product name: {}, device model: {}", Headset::productName(),
            Application::deviceModel());
  readTasks();
  recogniseHeadset();
  // Needs recogniseHeadset first: headset is None until then, and a Quest would not get its
  // applicationId.
  Achievements::Initialise(headset == VRHeadsetType::OculusQuest ? applicationId : "");
}

void VRManager::readTasks() {
  auto tasks = Resources::LoadJson(ksTasksFile);
  // At least 29 entries are required, because the menu and Choose index up to kiTutorial, 28, with
  // no check of their own. The test precedes setGJD, so a bad file is not stored.
  if (!tasks || !tasks->isArray() || tasks->count() <= RunningTask::kiTutorial ||
      !std::ranges::all_of(*tasks, &Json::isObject)) {
    throw FatalError(fmt::format("the tasks file {}.json is missing or malformed", ksTasksFile));
  }
  setGJD(std::move(*tasks));
}

void VRManager::recogniseHeadset() {
  using enum VRHeadsetType;
  // A device that matches neither name counts as OculusGearVR, and so as one with a single
  // controller.
  headset = Application::deviceModel() == "Oculus Quest" ? OculusQuest
            : Headset::productName() == "Oculus Go"      ? OculusGo
                                                         : OculusGearVR;
  Headset::sfEyeTextureScale = headset == OculusGearVR ? 1 : kfSharperEyes;
  RenderSettings::antiAliasing = kiAntiAliasing;
  if (headset != OculusQuest) Headset::sfDisplayFrequency = kfDisplayFrequency;
  // Indexed by the enum's value, so the order must be that of VRHeadsetType.
  constexpr std::array kaNames{"None", "OculusGearVR", "OculusGo", "OculusQuest", "OculusRift"};
  Log::Info("[VRMANAGER] connected headset: {}", kaNames[size_t(headset)]);
}

void VRManager::OnFrame() {
  Achievements::DeliverReplies();
  if (pointsWithLeftHand() == mbLeftHanded) return;
  mbLeftHanded = !mbLeftHanded;
  Log::Info("VRINPUT] Swapped hands: {}", mbLeftHanded ? "LEFT" : "RIGHT");
}

bool VRManager::pointsWithLeftHand() const {
  if (isSingleController())
    return EnumExtensions::Has(Headset::connectedControllers(), Controller::LeftRemote);
  const Controller idleHand = mbLeftHanded ? Controller::RightTouch : Controller::LeftTouch;
  // A press on the idle hand flips the answer; otherwise it stays. When right-handed, a button on
  // LeftTouch gives false != true, so left, and RightTouch becomes the idle hand.
  return mbLeftHanded != Headset::WentDown(ControllerButton::Any, idleHand);
}

int VRManager::AllTasksMask() {
  int count = 0, mask = 0;
  for (int task = 0; task < gJD.count(); ++task) {
    const Json& entry = gJD[task];
    // Entries with these titles, or with an empty "Task", are no challenges to win, and their bits
    // would make the full mask unreachable.
    if (entry["Title"] == "Tutorial" || entry["Title"] == "Free Play" || entry["Task"] == "") continue;
    ++count;
    // Tasks 0 and 2 alone would give 2 | 8 = 10. The bits repeat after 32 entries, so entry 32
    // would share that of entry 0.
    mask |= RunningTask::ChallengeBit(task);
  }
  Log::Info("ALl TASKS: count:{}   mask:{}", count, mask);
  return mask;
}

bool VRManager::isSingleController() {
  return headset == VRHeadsetType::OculusGo || headset == VRHeadsetType::OculusGearVR;
}

// Needs a created VRManager, since isLeftHanded reads it through instance.
Controller VRManager::hand() {
  if (isSingleController()) return isLeftHanded() ? Controller::LeftRemote : Controller::RightRemote;
  return isLeftHanded() ? Controller::LeftTouch : Controller::RightTouch;
}

}  // namespace Zorvane
