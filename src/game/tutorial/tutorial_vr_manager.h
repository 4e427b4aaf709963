// The headset tutorial: 20 narrated stages in the game scene, run when the tasks menu asked for them.
#pragma once

#include "engine/audio/audio_source.h"
#include "game/tutorial/tutorial_manager_base.h"

namespace Zorvane {

class TutorialVRUI;

class TutorialVRManager : public TutorialManagerBase {
 public:
  static constexpr int CHARGED_PARTICLES_MAX = 1;

  // It hides the wall, so it starts after the state machine.
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override { updateParticles(); }

  Template halfSpherePrefab, electronShellTorusPrefab;  // The guide shapes.

 protected:
  void next(bool complete) override;
  void endTutorial() override;

 private:
  enum class Progress { Incomplete, Complete, Failed };

  void startTutorial(Atom& atom);
  const Stage& createStages();
  void setStateFromStage();
  void setGuide(DrawUI shape);
  Progress checkForCompletion() const;
  void updateParticles();

  Ref<AudioSource> audioSourceAtStart;
  Ref<TutorialVRUI> mTutorialUI;
  DrawUI meDrawUICache = DrawUI::None;
};

}  // namespace Zorvane
