/*
 * Answers the simulation's questions and passes on its requests by calling the static managers. It
 * keeps no state, so an answer holds only for the moment of the call. A few methods add a rule of
 * their own, such as marking the wall only while the player is building.
 */
#include "game/states/simulation_door.h"

#include "game/headset/running_task.h"
#include "game/headset/vr_manager.h"
#include "game/states/state_manager.h"
#include "game/tutorial/tutorial_manager_base.h"
#include "game/ui/particle_bucket.h"
#include "game/ui/ui_manager_base.h"

namespace Zorvane {

// Null when there is no state machine, or when the current state has no atom.
Atom* SimulationDoor::atom() const { return StateManager::currentAtom().get(); }

bool SimulationDoor::isBuilding() const { return StateManager::state() == StateTypes::Build; }

GameFlow::ShellRing SimulationDoor::shellRing(int shellIndex) const {
  // Index 0 is the innermost entry of the array, and at() throws for anything outside 0 to 6,
  // which also covers the unchecked lookup below. Without a wall both pointers are null.
  Transform* ring = StateManager::electronShells.at(size_t(shellIndex)).get();
  return {ring, ring ? StateManager::electronShellsMaterials[size_t(shellIndex)].get() : nullptr};
}

void SimulationDoor::AtomChanged(Atom& atom) { UIManagerBase::UpdateFromAtom(atom); }

void SimulationDoor::ShowPopup(std::string_view title, std::string_view message, std::string_view button) {
  UIManagerBase::ShowPopup(title, message, button);
}

void SimulationDoor::DiscoverElement() { StateManager::DiscoverElement(); }

void SimulationDoor::MarkOnWall(Element& element, WallMark mark) {
  using enum StateManager::SelectedElementType;
  // The atom on the description screen is only for show; the player has not built it.
  if (!isBuilding()) return;
  StateManager::SetColorOfPToEElement(
      element, mark == WallMark::Reached ? CurrentChallenge : CurrentChallengeUnstable);
}

bool SimulationDoor::isTutorialActive() const { return TutorialManagerBase::isActive(); }

bool SimulationDoor::TutorialAllows(const SubatomicParticle& particle) const {
  const Stage* stage = isTutorialActive() ? TutorialManagerBase::stage() : nullptr;
  // With no tutorial, no stage or a filter of None every particle passes; otherwise the type must
  // match.
  return !stage || stage->particleFilter() == SubatomicParticle::Types::None ||
         stage->particleFilter() == particle.type();
}

bool SimulationDoor::isPointerOverBucket() const {
  return ParticleBucketController::aParticleBucketIsSelected();
}

GameFlow::DiscoveryGate SimulationDoor::discoveryGate() {
  // Equality, not a bit test: the tutorial must be the only challenge set.
  return {RunningTask::challengeIndex == RunningTask::ChallengeBit(RunningTask::kiTutorial),
          RunningTask::elementDescriptionPanelActive, RunningTask::elementDescriptionExitPanel,
          RunningTask::firstElementInChallenge, RunningTask::elementNamesPlayedInChallenge};
}

int SimulationDoor::allTasksMask() const { return VRManager::AllTasksMask(); }

}  // namespace Zorvane
