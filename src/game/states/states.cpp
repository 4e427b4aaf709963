/*
 * Builds and removes what belongs to a state as the state machine calls Enter, TransitionIn,
 * ExitBegin, TransitionOut and ExitEnd, in that order. The base class swaps the interface, and the
 * states with an atom also create it, fly it in depth and destroy it. The atom lives from Enter to
 * ExitEnd, and the flights between them rely on it.
 */
#include "game/states/states.h"

#include "foundation/math/interpolation.h"
#include "foundation/platform/platform.h"
#include "game/headset/running_task.h"
#include "game/states/state_manager.h"
#include "game/tutorial/tutorial_manager_base.h"
#include "game/ui/ui_manager_vr.h"
#include "simulation/atom/atom.h"
#include "simulation/elements/element_manager.h"
#include "simulation/particles/free_particles_base.h"

namespace Zorvane::States {
namespace {

constexpr int kiFlightEasing = 3;

AtomicConstituents mostStableAtomOf(Names elementName) {
  const Element& element = ElementManager::GetElementFromName(elementName);
  // As many electrons as protons, which makes the atom neutral: carbon with six neutrons gives 6,
  // 6, 6.
  return {element.atomicNumber(), element.mostStableIsotope().neutronCount(), element.atomicNumber()};
}

}  // namespace

std::string_view StateBase::className() const {
  // Indexed by the value of the enum, so the order matters and slot 1 belongs to no state. None is
  // 7, one past the end, and must not get here.
  constexpr std::string_view kaNames[kiStateSlots]{
      "Zorvane.States.ElementBuilderState",     "",
      "Zorvane.States.PeriodicTableState",      "Zorvane.States.SettingsState",
      "Zorvane.States.ElementDescriptionState", "Zorvane.States.AtomSmasherState",
      "Zorvane.States.MolecularAssemblyState"};
  return kaNames[size_t(meState)];
}

void StateBase::Enter() { UIManagerBase::BuildUIForState(meState, mePreviousState); }

void StateBase::ExitBegin(StateTypes nextState) {
  // The sign carries the direction: Build to Settings gives 0 - 3 = -3, and the way back gives 3.
  UIManagerBase::RemoveUIInDirection(int(meState) - int(nextState));
}

// Zero in place of a signed difference, whatever state comes next.
void AtomState::ExitBegin(StateTypes) { UIManagerBase::RemoveUIInDirection(0); }

void AtomState::ExitEnd() {
  // The next state's atom arrives in this same frame, and must not meet this one.
  mAtom->sceneObject().SetActive(false);
  Destroy(mAtom->sceneObject());
}

// Remoteness 1 is ATOM_DISTANCE_START and 0 the resting depth, so the flight in counts down from 1
// while the flight out counts up.
void AtomState::TransitionIn(float mu) { fly(1 - Interpolation::EaseOut(mu, kiFlightEasing)); }
void AtomState::TransitionOut(float mu) { fly(Interpolation::EaseIn(mu, kiFlightEasing)); }

// Must run before the flights and ExitEnd, which use mAtom without a test; both kinds of Enter
// therefore begin with it.
Atom& AtomState::createAtom() { return *(mAtom = Instantiate<Atom>(mAtomPrefab)); }

void AtomState::fly(float remoteness) {
  // No resting depth means no flight, and the atom's position is left alone.
  if (const auto depth = restingDepth()) {
    mAtom->transform().setPosition({0, 0, Lerp(*depth, ATOM_DISTANCE_START, remoteness)});
  }
}

ElementBuilderState::ElementBuilderState(StateTypes previousState, Template atomPrefab,
                                         AtomicConstituents constituents,
                                         Ref<FreeParticlesBase> freeParticles)
    : AtomState(StateTypes::Build, previousState, std::move(atomPrefab)),
      mConstituents(constituents),
      mFreeParticles(freeParticles) {}

ElementBuilderState::ElementBuilderState(StateTypes previousState, Template atomPrefab, Names elementName,
                                         Ref<FreeParticlesBase> freeParticles)
    : ElementBuilderState(previousState, std::move(atomPrefab), mostStableAtomOf(elementName),
                          freeParticles) {}

void ElementBuilderState::Enter() {
  createAtom().Initialise(mConstituents);
  showFreeParticles(true);
  AtomState::Enter();
}

void ElementBuilderState::ExitBegin(StateTypes nextState) {
  AtomState::ExitBegin(nextState);
  // Hidden as the exit begins and not at its end, so the free particles are gone before the atom
  // flies out.
  showFreeParticles(false);
}

void ElementBuilderState::ElementButtonPressed(ScreenOrientation orientation, Names elementName) {
  StateManager::SwitchToElementDescriptionState(orientation, elementName);
}

bool ElementBuilderState::canSelectParticles() const {
  if (!TutorialManagerBase::isActive()) return true;
  const Stage* stage = TutorialManagerBase::stage();
  // An active tutorial without a stage blocks selection, whereas SimulationDoor::TutorialAllows
  // lets every particle pass in that case.
  return stage && stage->canSelectParticles();
}

void ElementBuilderState::showFreeParticles(bool visible) {
  // The headset switches the whole object off; elsewhere only the visibility changes and the
  // object's active state is untouched.
  Platform::isVR() ? mFreeParticles->sceneObject().SetActive(visible) : mFreeParticles->SetVisible(visible);
}

ElementDescriptionState::ElementDescriptionState(StateTypes previousState, Template atomPrefab,
                                                 Names elementName)
    : AtomState(StateTypes::ElementDescription, previousState, std::move(atomPrefab)),
      mElementName(elementName) {
  // Read once, when the state is requested, so both flights use the same depth even if the canvas
  // moves meanwhile.
  if (Platform::isVR()) mvMainUIPosition = UIManagerVR::GetMainUICanvasTransform().position();
}

void ElementDescriptionState::Enter() {
  createAtom().Initialise(ElementManager::GetElementFromName(mElementName));
  AtomState::Enter();
}

void ElementDescriptionState::ExitEnd() {
  // However the screen was left, or nothing could be discovered again.
  RunningTask::elementDescriptionPanelActive = false;
  AtomState::ExitEnd();
}

void ElementDescriptionState::ElementButtonPressed(ScreenOrientation, Names elementName) {
  // Opens the builder with the element pressed, while dismissing the description brings back the
  // cached atom.
  StateManager::SwitchToBuildState(elementName);
}

// In the headset the atom stops just behind the screen that describes it.
std::optional<float> ElementDescriptionState::restingDepth() const {
  if (!Platform::isVR()) return std::nullopt;
  // Half the diameter puts the atom's near side level with the screen: a screen at z 2 and a
  // diameter of 1 give a centre at 2.5.
  return mvMainUIPosition.z + atom()->renderable()->diameter() / 2;
}

}  // namespace Zorvane::States
