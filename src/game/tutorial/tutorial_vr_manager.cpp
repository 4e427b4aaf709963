/*
 * Walks a chain of linked stages, each with its own words and completion criterion. OnFrame()
 * starts the tutorial once there is an atom, then asks checkForCompletion() and passes the outcome
 * to next(), which the panel's Next button reaches as well. next() follows the link for success or
 * failure, and setStateFromStage() then brings the panel, expected particle, markers and guide
 * into line with mStage. It needs the panel and atom that begin() sets.
 */
#include "game/tutorial/tutorial_vr_manager.h"

#include "game/headset/achievements.h"
#include "game/headset/headset_scenes.h"
#include "game/states/state_manager.h"
#include "game/tutorial/tutorial_panel_controller.h"
#include "game/tutorial/tutorial_vr_ui.h"
#include "game/ui/ui_manager_base.h"
#include "simulation/atom/atom.h"
#include "simulation/nucleus/nucleus.h"
#include "simulation/preferences.h"
#include "simulation/rendering/electron_renderable.h"
#include "simulation/selection/selection_manager.h"
#include "toolkit/fade/audio_fade.h"

namespace Zorvane {
namespace {

constexpr int kiStageCount = 20;
constexpr float kfFirstNarrationDelay = 1.5f;
constexpr float kfNarrationFade = 0.1f;

Stage::Settings settingsOf(int row) {
  using enum CompletionCriteria;
  Stage::Settings stage{.narration = row};
  // A hold row and the row after it form a pair: 6 gets HoldingNeutron and 7 gets NeutronAdded.
  // Only the hold row names the particle, and createStages() recognises it by that name.
  const auto holdThenAdd = [&](int holdingRow, std::string_view name, auto holding, auto added) {
    if (row == holdingRow) stage.subTextKey = name;
    if (row == holdingRow) stage.criteria = holding;
    if (row == holdingRow + 1) stage.criteria = added;
  };
  if (row == 3) stage.charges = DrawParticleCharges::Positive;
  if (row == 4) stage.charges = DrawParticleCharges::Negative;
  holdThenAdd(6, "Neutron", HoldingNeutron, NeutronAdded);
  holdThenAdd(10, "Proton", HoldingProton, ProtonAdded);
  holdThenAdd(15, "Electron", HoldingElectron, ElectronAdded);
  return stage;
}

std::string narrationPath(int index) { return fmt::format("Audio/Tutorial/Tutorial_{:02}", index); }

}  // namespace

void TutorialVRManager::OnStart() {
  TutorialManagerBase::OnStart();
  // Overwrites the start flag that OnEnable() set. The stored request is cleared at once, so it
  // serves for a single run.
  mbStartTutorial = Preferences::GetBool(Preferences::Names::TutorialActivated);
  Preferences::SetBool(Preferences::Names::TutorialActivated, false);
  if (SceneObject* wall = SceneObject::Find("PToE")) wall->SetActive(!mbStartTutorial);
  if (!mbStartTutorial) setEnabled(false);
}

void TutorialVRManager::OnFrame() {
  if (const Ref<Atom> atom = StateManager::currentAtom(); mbStartTutorial && atom) startTutorial(*atom);
  if (!isActive()) return;
  if (const Progress progress = checkForCompletion(); progress != Progress::Incomplete) {
    Next(progress == Progress::Complete);
  }
}

void TutorialVRManager::startTutorial(Atom& atom) {
  mStage = &createStages();
  begin(atom);
  setStateFromStage();
  audioSourceAtStart = sceneObject().Add<AudioSource>(AudioClip::Load(narrationPath(0)));
  audioSourceAtStart->PlayDelayed(kfFirstNarrationDelay);
}

const Stage& TutorialVRManager::createStages() {
  maStages.clear();
  for (int row = 0; row < kiStageCount; ++row) {
    maStages.emplace_back(fmt::format("TutorialVR_{:02}", row), settingsOf(row));
  }
  for (size_t row = 1; row < kiStageCount; ++row) {
    // Pointers into maStages stay valid while failure stages are appended below, since a deque
    // does not move its elements when it grows at the end.
    maStages[row - 1].setNextStage(maStages[row]);
    if (settingsOf(int(row)).subTextKey.empty()) continue;
    // Failing to catch a particle leads back to the stage that introduces it.
    Stage& failure = maStages.emplace_back("TutorialVR_02", Stage::Settings{});
    // For row 6 the way round is the failure stage, then row 5, then row 6 again.
    failure.setNextStage(maStages[row - 1]);
    maStages[row].setFailureStage(failure);
  }
  return maStages.front();
}

void TutorialVRManager::setStateFromStage() {
  TutorialPanelController& panel = *mTutorialPanelController;
  panel.SetNextButtonInteractable(mStage->nextButtonEnabled());
  panel.sceneObject().SetActive(mStage->isTutorialPanelVisible());
  // expect() counts the atom's particles on entry to the stage, so later additions are measured
  // against that moment. Other stages keep the old expectation, which checkForCompletion() does
  // not read for them.
  if (mStage->canSelectParticles()) expect(mStage->particleFilter());
  setCharges(mStage->drawParticleCharges(), CHARGED_PARTICLES_MAX);
  setGuide(mStage->drawUI());
  if (mStage->isLastStage()) panel.SetToComplete();
}

void TutorialVRManager::setGuide(DrawUI shape) {
  if (std::exchange(meDrawUICache, shape) == shape) return;
  if (shape == DrawUI::None) return Destroy(std::exchange(mTutorialUI, nullptr));
  if (!mTutorialUI) {
    const auto orbit = [&](int i) {
      return ElectronRenderable::GetRadius(i, mAtom->occupiedElectronShells());
    };
    // The guide reaches from twice the nucleus radius to midway between orbits 0 and 1: orbit
    // radii of 2 and 4 give 3.
    mTutorialUI = sceneObject().Add<TutorialVRUI>();
    mTutorialUI->SetProperties(halfSpherePrefab, electronShellTorusPrefab, mAtom->nucleus().radius() * 2,
                               (orbit(0) + orbit(1)) / 2);
  }
  mTutorialUI->SetState(shape);
}

TutorialVRManager::Progress TutorialVRManager::checkForCompletion() const {
  const auto completeIf = [](bool done) { return done ? Progress::Complete : Progress::Incomplete; };
  switch (mStage->completionCriteria()) {
    using enum CompletionCriteria;
    case HoldingNeutron:
    case HoldingProton:
    case HoldingElectron:
      return completeIf(SelectionManager::isHolding());
    case NeutronAdded:
    case ProtonAdded:
    case ElectronAdded:
      // A raised count is not enough while something is still held; the player must let go as
      // well.
      return completeIf(!SelectionManager::isHolding() && expectedParticleWasAdded());
    case StateIsPeriodicTable:
      return completeIf(StateManager::state() == StateTypes::PeriodicTable);
    case RadialMenuActive:
      return completeIf(UIManagerBase::isRadialMenuEnabled());
    case StateIsBuildingElement:
      // While the radial menu is open the choice is pending; once it is closed, the state decides
      // between success and failure.
      if (UIManagerBase::isRadialMenuEnabled()) return Progress::Incomplete;
      return StateManager::state() == StateTypes::Build ? Progress::Complete : Progress::Failed;
    case None:
      break;
  }
  return Progress::Incomplete;
}

void TutorialVRManager::updateParticles() {
  if (!drawsCharges() || !mAtom) return;
  placeMarkers(std::array{mAtom->GetParticleWorldPosition(0, marksPositive())});
}

void TutorialVRManager::next(bool complete) {
  // Skip goes straight to endTutorial(), so the achievement is reached only by a Next on the last
  // stage.
  if (mStage->isLastStage()) {
    OculusZorvaneAchievements::FinishTutorial();
    return endTutorial();
  }
  if (complete) {
    audioSourceAtStart->Stop();
    // The index is read before mStage moves on: leaving row 5 plays narration 06.
    StartRoutine(AudioFade::Cross(sceneObject().Require<AudioSource>(), kfNarrationFade,
                                  narrationPath(mStage->TutorialVOIndex() + 1)));
    mStage = mStage->nextStage();
  } else if (mStage->failureStage()) {
    mStage = mStage->failureStage();
  }
  setStateFromStage();
}

void TutorialVRManager::endTutorial() {
  // Comes first, so isActive() is already false when the interface is rebuilt.
  finish();
  if (StateManager::state() == StateTypes::Build) {
    UIManagerBase::BuildUIForState(StateTypes::Build, StateTypes::Build);
  }
  HeadsetScenes::FadeTo(*this, HeadsetScenes::ksTasks);
}

}  // namespace Zorvane
