// Starts the headset edition: reads the tasks file, recognises the headset and sets it up. The first one
// lasts for the whole run, and follows which hand is pointing.
#pragma once

#include "engine/core.h"
#include "engine/host/device_state.h"
#include "engine/resources/json.h"
#include "foundation/prelude.h"

namespace Zorvane {

class VRManager : public Component {
 public:
  enum class VRHeadsetType { None, OculusGearVR, OculusGo, OculusQuest, OculusRift };

  // Throws FatalError if the tasks file is missing or malformed.
  void OnCreate() override;
  void OnFrame() override;

  // The tasks file: an array of entries.
  static const Json& GJD() { return gJD; }
  static void setGJD(Json tasks) { gJD = std::move(tasks); }
  // The bits of all the real challenges.
  static int AllTasksMask();

  static bool isSingleController();
  static bool isLeftHanded() { return instance->mbLeftHanded; }
  static Controller hand();

  static inline VRHeadsetType headset = VRHeadsetType::None;
  static inline Ref<VRManager> instance;
  std::string applicationId;

 private:
  static void readTasks();
  static void recogniseHeadset();
  bool pointsWithLeftHand() const;

  static inline Json gJD;
  bool mbLeftHanded = false;
};

}  // namespace Zorvane
