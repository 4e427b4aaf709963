// The touch tutorial: the player adds a neutron, a proton and an electron to hydrogen, and visits the
// periodic table. It sleeps until the settings screen plays it.
#pragma once

#include "game/states/state_types.h"
#include "game/tutorial/tutorial_manager_base.h"

namespace Zorvane {

class TutorialManager : public TutorialManagerBase {
 public:
  static constexpr int TOTAL_STAGES = 15;
  static constexpr int CHARGED_PARTICLES_MAX = 2;  // One on the atom, one on a bucket.

  void OnStart() override;
  void OnFrame() override;
  // Late, once the particles have moved.
  void OnLateFrame() override;

 protected:
  void next(bool complete) override;
  void endTutorial() override;

 private:
  void startTutorial();
  void actOnStep();
  void waitFor(SubatomicParticle::Types type);
  void stageGoalsComplete();

  int miStage = 0;
  StateTypes meStateCache = StateTypes::None;
};

}  // namespace Zorvane
