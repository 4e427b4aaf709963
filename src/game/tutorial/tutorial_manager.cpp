/*
 * Runs the touch tutorial as a counter, miStage, which next() raises and actOnStep() turns into
 * changes of the panel, tab bar, particle buckets and markers. OnFrame() starts it once the Build
 * state has settled, then watches for the awaited particle and for the arrival at the periodic
 * table. An added particle raises the counter without changing the words; the Next that follows
 * raises it again and does. startTutorial() locks the buckets, tabs and interface, and
 * endTutorial() opens them again.
 */
#include "game/tutorial/tutorial_manager.h"

#include "game/states/state_manager.h"
#include "game/tutorial/tutorial_panel_controller.h"
#include "game/ui/discovery_pane.h"
#include "game/ui/main_ui_controller.h"
#include "game/ui/tab_bar.h"
#include "game/ui/ui_manager_base.h"
#include "simulation/atom/atom.h"
#include "simulation/particles/free_particles.h"

namespace Zorvane {
namespace {

using Kind = SubatomicParticle::Types;

// The values of the stage counter at which something happens.
enum Step {
  MarkProtons = 2,
  MarkElectrons = 3,
  Unmark = 4,
  AddNeutron = 5,
  AddProton = 8,
  AddElectron = 11,
  SeeTable = 13,
  ReturnToBuild = 14,
  Complete = 15,
  Leave = 16,
};

}  // namespace

// OnEnable() sets the start flag whenever the manager is enabled, so it is cleared here before the
// manager goes to sleep. Play() enables the manager again and thereby sets the flag.
void TutorialManager::OnStart() {
  TutorialManagerBase::OnStart();
  mbStartTutorial = false;
  setEnabled(false);
}

void TutorialManager::OnFrame() {
  const StateTypes state = StateManager::state();
  // The cache is refreshed before the early returns, so only the frame of arrival counts, and a
  // table seen while waiting to start is not counted later.
  const bool enteredTable = std::exchange(meStateCache, state) != state && state == StateTypes::PeriodicTable;
  if (mbStartTutorial) {
    const bool isBuilding = state == StateTypes::Build && !StateManager::isChangingState();
    if (isBuilding && MainUIController::canStartTutorial()) startTutorial();
    return;
  }
  if (!isActive()) return;
  if (expectedParticleWasAdded()) stageGoalsComplete();
  if (enteredTable) Next(true);
  if (miStage == Complete) MainUIController::SetAllParticleBucketsInteractable(false);
}

void TutorialManager::OnLateFrame() {
  // placeMarkers() needs the renderable, which exists only while charges are drawn.
  if (!drawsCharges() || !mAtom) return;
  const auto inBuckets =
      marksPositive() ? FreeParticles::hadronPositions() : FreeParticles::electronPositions();
  placeMarkers(std::array<Vec3, CHARGED_PARTICLES_MAX>{mAtom->GetParticleWorldPosition(0, marksPositive()),
                                                       inBuckets.front()});
}

void TutorialManager::startTutorial() {
  miStage = 0;
  maStages.clear();
  for (int i = 0; i < TOTAL_STAGES - 1; ++i)
    maStages.emplace_back(fmt::format("Tutorial_{}", i), Stage::Settings{});
  maStages.emplace_back("Tutorial_15_full", Stage::Settings{});
  begin(*StateManager::currentAtom());
  MainUIController::SetAllParticleBucketsInteractable(false);
  UIManagerBase::tabBar()->setInteractable(false);
  InterfaceController::setInteractable(false);
}

void TutorialManager::next(bool) {
  // Steps 15 and 16 have no stage of their own: the last one, index 14, stays in place while the
  // counter goes on.
  if (++miStage < TOTAL_STAGES) mStage = &maStages[size_t(miStage)];
  Log::Info("Moving to stage {}", miStage);
  actOnStep();
}

void TutorialManager::actOnStep() {
  TutorialPanelController& panel = *mTutorialPanelController;
  TabBar& tabBar = *UIManagerBase::tabBar();
  switch (miStage) {
    case MarkProtons:
      return setCharges(DrawParticleCharges::Positive, CHARGED_PARTICLES_MAX);
    case MarkElectrons:
      return setCharges(DrawParticleCharges::Negative, CHARGED_PARTICLES_MAX);
    case Unmark:
      return setCharges(DrawParticleCharges::None, 0);
    case AddNeutron:
      return waitFor(Kind::Neutron);
    case AddProton:
      return waitFor(Kind::Proton);
    case AddElectron:
      return waitFor(Kind::Electron);
    case SeeTable:
      tabBar.RemoveHighlight();
      return panel.sceneObject().SetActive(true);
    case ReturnToBuild:
      panel.SetNextButtonInteractable(false);
      return tabBar.SetHighlightedByState(StateTypes::Build);
    case Complete:
      panel.SetToComplete();
      tabBar.setInteractable(false);
      return tabBar.RemoveHighlight();
    case Leave:
      return endTutorial();
    default:
      return;
  }
}

void TutorialManager::waitFor(Kind type) {
  expect(type);
  MainUIController::HighlightParticleBucket(type);
  mTutorialPanelController->SetNextButtonInteractable(false);
}

// From step 5 an added neutron makes it 6, and Next then leads to 7 and its words. After the
// electron, 11 becomes 12 with the panel hidden, and entering the table makes it 13, which shows
// the panel again.
void TutorialManager::stageGoalsComplete() {
  if (miStage == AddElectron) {
    mTutorialPanelController->sceneObject().SetActive(false);
    UIManagerBase::tabBar()->SetHighlightedByState(StateTypes::PeriodicTable);
  }
  MainUIController::SetAllParticleBucketsInteractable(false);
  mTutorialPanelController->SetNextButtonInteractable(true);
  expect(Kind::None);
  ++miStage;
}

void TutorialManager::endTutorial() {
  if (const auto pane = MainUIController::discoveryPane()) pane->sceneObject().SetActive(true);
  MainUIController::SetAllParticleBucketsInteractable(true);
  UIManagerBase::tabBar()->setInteractable(true);
  InterfaceController::setInteractable(true);
  finish();
}

}  // namespace Zorvane
