// The controller of the headset's game scene: it hands ray and trigger to the interface and the particles,
// handles Back, and celebrates a completed challenge. Its object needs an audio source for the narration.
#pragma once

#include "game/headset/headset_pointer.h"
#include "game/headset/running_task.h"

namespace Zorvane {

class VRInputManager : public HeadsetPointer, public RunningTask {
 public:
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  void startScene() override;
  void checkChallenge();
  void goBack();
  bool mayPull() const;
  void passTriggerToParticles(bool held);
  Routine SuccessPopup(std::string message);
  Routine PlaySuccessAudio();

  Ref<AudioSource> mControllerAudioSource;  // The pull sound, on the ray.
  bool mbIsSelectingCache = false;
  bool mbShowingSuccess = false;
  bool mbSuccessIsStored = false;
};

}  // namespace Zorvane
