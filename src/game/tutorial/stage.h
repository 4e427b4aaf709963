// One step of a tutorial: its words, what it waits for, and what it marks on the atom.
#pragma once

#include <string>

#include "simulation/particles/subatomic_particle.h"

namespace Zorvane {

enum class CompletionCriteria {
  None,  // The Next button.
  HoldingNeutron,
  NeutronAdded,
  HoldingProton,
  ProtonAdded,
  HoldingElectron,
  ElectronAdded,
  StateIsPeriodicTable,
  RadialMenuActive,
  StateIsBuildingElement,
};

enum class DrawParticleCharges { None, Positive, Negative };
enum class DrawUI { None, NucleusRight, NucleusLeft, ElectronShell };

class Stage {
 public:
  struct Settings {
    int narration = -1;
    std::string_view subTextKey{};  // Its text fills the gap in the stage's.
    CompletionCriteria criteria = CompletionCriteria::None;
    DrawParticleCharges charges = DrawParticleCharges::None;
    bool isPanelVisible = true;
    bool showDiscover = false;
    DrawUI drawUI = DrawUI::None;
  };

  Stage(std::string_view textKey, const Settings& settings);

  const std::string& localisedText() const { return msLocalisedText; }
  int TutorialVOIndex() const { return mTutorialVOIndex; }
  CompletionCriteria completionCriteria() const { return meCompletionCriteria; }
  DrawParticleCharges drawParticleCharges() const { return meDrawParticleCharges; }
  DrawUI drawUI() const { return meDrawUI; }
  bool isTutorialPanelVisible() const { return mbIsTutorialPanelVisible; }
  bool showDiscover() const { return mbShowDiscover; }

  bool nextButtonEnabled() const { return meCompletionCriteria == CompletionCriteria::None; }
  bool isLastStage() const { return mNextStage == nullptr; }
  bool canSelectParticles() const { return particleFilter() != SubatomicParticle::Types::None; }
  // The kind that the stage is about.
  SubatomicParticle::Types particleFilter() const;

  // Where completing it and failing it lead; null for nowhere.
  const Stage* nextStage() const { return mNextStage; }
  const Stage* failureStage() const { return mFailureStage; }
  void setNextStage(const Stage& stage) { mNextStage = &stage; }
  void setFailureStage(const Stage& stage) { mFailureStage = &stage; }

 private:
  std::string msLocalisedText;
  CompletionCriteria meCompletionCriteria;
  DrawParticleCharges meDrawParticleCharges;
  bool mbIsTutorialPanelVisible;
  bool mbShowDiscover;
  DrawUI meDrawUI;
  int mTutorialVOIndex;
  const Stage* mNextStage = nullptr;
  const Stage* mFailureStage = nullptr;
};

}  // namespace Zorvane
