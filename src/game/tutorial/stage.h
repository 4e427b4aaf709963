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
  int TutorialVOIndex() const { return mSettings.narration; }
  CompletionCriteria completionCriteria() const { return mSettings.criteria; }
  DrawParticleCharges drawParticleCharges() const { return mSettings.charges; }
  DrawUI drawUI() const { return mSettings.drawUI; }
  bool isTutorialPanelVisible() const { return mSettings.isPanelVisible; }
  bool showDiscover() const { return mSettings.showDiscover; }

  bool nextButtonEnabled() const { return mSettings.criteria == CompletionCriteria::None; }
  bool isLastStage() const { return nextStage == nullptr; }
  bool canSelectParticles() const { return particleFilter() != SubatomicParticle::Types::None; }
  // The kind that the stage is about.
  SubatomicParticle::Types particleFilter() const;

  const Stage* nextStage = nullptr;
  const Stage* failureStage = nullptr;

 private:
  std::string msLocalisedText;
  Settings mSettings;
};

}  // namespace Zorvane
