/*
 * Runs one state at a time through two routines. Leaving calls ExitBegin, plays the flight out and
 * calls ExitEnd; entering then takes over mNextState, calls Enter and plays the flight in.
 * mbStateIsTransitioning keeps OnFrame from starting a second transition, and mbIsLeavingState
 * protects the request that the leaving routine still has to read. The constituents of the
 * player's atom are cached on the way, because the atom itself is destroyed with its state.
 */
#include "game/states/state_manager.h"

#include "engine/render/mesh_renderer.h"
#include "engine/storage/store.h"
#include "game/headset/running_task.h"
#include "game/states/simulation_door.h"
#include "game/tutorial/tutorial_manager_base.h"
#include "game/ui/ui_manager_base.h"
#include "simulation/atom/atom.h"
#include "simulation/audio/ui_audio_controller.h"
#include "simulation/elements/element_manager.h"
#include "simulation/preferences.h"
#include "toolkit/ui/screen_rotation_manager.h"

namespace Zorvane {

void StateManager::OnStart() {
  // The static calls below go through sInstance, so it has to be set before them.
  sInstance = this;
  mDoor = std::make_unique<SimulationDoor>();
  GameFlow::Install(mDoor.get());
  RunningTask::BeginScene();
  mChallengeToUnlock.fill(false);
  mCurrentUnstable = nullptr;

  // Needed before colourWall, which gives the starting element's cell a colour of its own.
  msStartingElement = RunningTask::storedStartingElement().value_or(STARTING_ELEMENT);
  // No state is current yet, so the first transition skips the exit and goes straight to entering.
  SwitchToBuildState(msStartingElement);

  SceneObject* wall = SceneObject::Find("PToE");
  if (!wall) return;
  ptoe = wall->transform();
  findShellRings();
  colourWall();
}

void StateManager::findShellRings() {
  for (size_t i = 0; i < electronShells.size(); ++i) {
    // Names count from 1 and the array from 0: entry 0 is ElectronShell_1 and entry 6 is
    // ElectronShell_7. Where there is a wall, all seven must exist.
    const Ref<SceneObject> ring = SceneObject::Find(fmt::format("ElectronShell_{}", i + 1));
    electronShells[i] = ring->transform();
    ring->SetActive(false);
    electronShellsMaterials[i] = Ref<Renderer>(ring->GetInChildren<Renderer>())->material();
  }
}

void StateManager::OnFrame() {
  // A dynamic_cast of null gives null, so the time before the first state needs no test of its
  // own.
  const auto* owner = dynamic_cast<const IStateHasAtom*>(mCurrentState.get());
  // Copied every frame while the state allows it, since createState needs the counts after the
  // atom is gone.
  if (owner && owner->shouldCacheConstituents()) mAtomicConstituentsCached = owner->atom()->constituents();

  // A request made during a flight in waits here for the flag to clear. One made while a state is
  // leaving replaces the target of the transition already under way.
  if (!mbStateIsTransitioning && mNextState) {
    Log::Info("Transitioning from {} to {}", mCurrentState ? mCurrentState->className() : "",
              mNextState->className());
    StartRoutine(mCurrentState ? transitionFromOldState() : transitionToNewState());
  }
  pulseUnstableCell();
}

Routine StateManager::transitionFromOldState() {
  mbStateIsTransitioning = mbIsLeavingState = true;
  // A discovery is on the disk before its description appears. The flight out gives the disk its time.
  const Engine::Store::Ticket found = Engine::Store::Mark();
  // The interface leaves in the direction of the state wanted now; a later change of target does
  // not alter that.
  mCurrentState->ExitBegin(mNextState->type());
  if (const float duration = mCurrentState->transitionOutDuration(); duration > 0) {
    for (const float mu : Ramp::RealTime(duration)) {
      mCurrentState->TransitionOut(mu);
      co_await NextFrame{};
    }
  }
  // The target is read again on each pass because it may be replaced during the wait. It must not
  // become null here, which SwitchState sees to.
  while (mNextState->type() == StateTypes::ElementDescription && !Engine::Store::HasSettled(found)) {
    co_await NextFrame{};
  }
  mCurrentState->ExitEnd();
  mbIsLeavingState = false;
  StartRoutine(transitionToNewState());
}

Routine StateManager::transitionToNewState() {
  // The move destroys the old state, whose ExitEnd has run by now, and empties mNextState, so
  // isChangingState is false again during the flight in.
  mCurrentState = std::move(mNextState);
  mCurrentState->Enter();
  // Already true after an exit, but the very first state arrives without one.
  mbStateIsTransitioning = true;
  if (const float duration = mCurrentState->transitionInDuration(); duration > 0) {
    for (const float mu : Ramp::RealTime(duration)) {
      mCurrentState->TransitionIn(mu);
      co_await NextFrame{};
    }
  }
  mbStateIsTransitioning = false;
}

Ref<Atom> StateManager::atom() const {
  const auto* owner = dynamic_cast<const IStateHasAtom*>(mCurrentState.get());
  return owner ? owner->atom() : nullptr;
}

StateTypes StateManager::state() {
  // None covers both a missing state machine and the time before the first state is entered.
  return sInstance && sInstance->mCurrentState ? sInstance->mCurrentState->type() : StateTypes::None;
}

bool StateManager::canSelectParticles() {
  // The first test also protects the last: any state but None means that sInstance and
  // mCurrentState exist.
  return state() != StateTypes::None && !UIManagerBase::isShowingPopup() &&
         sInstance->mCurrentState->canSelectParticles();
}

bool StateManager::IsSwitchingToElementDescriptionState() {
  return sInstance->mNextState && sInstance->mNextState->type() == StateTypes::ElementDescription;
}

void StateManager::SwitchState(StateTypes nextState) {
  Log::Info("Switching state to : {}", Zorvane::ToString(nextState));
  // Asking for the current state changes nothing, so a request that is already waiting stays.
  if (sInstance->mCurrentState && state() == nextState) return;
  auto requested = sInstance->createState(nextState, state());
  // A refusal cancels a waiting request, but a state that is already leaving needs somewhere to go.
  if (requested || !sInstance->mbIsLeavingState) sInstance->mNextState = std::move(requested);
}

void StateManager::SwitchToBuildState(Names elementName) {
  // While Build is current the call is dropped, even if it names another element.
  if (state() == StateTypes::Build) return;
  // Starts from the most stable isotope of the named element, where createState would bring back
  // the cached atom.
  sInstance->mNextState = std::make_unique<ElementBuilderState>(state(), sInstance->atomPrefab, elementName,
                                                                sInstance->freeParticles);
}

void StateManager::SwitchToElementDescriptionState(ScreenOrientation, Names elementName) {
  Log::Info("Switching state to : ElementDescriptionState");
  // There is no returning to a description, nor to no state at all.
  if (state() != StateTypes::ElementDescription && state() != StateTypes::None) {
    sInstance->mePreviousState = state();
  }
  // Replaces any waiting request. The current state is not compared, so one description can follow
  // another.
  sInstance->mNextState =
      std::make_unique<ElementDescriptionState>(state(), sInstance->atomPrefab, elementName);
}

void StateManager::ElementDescriptionDismissed() {
  UIManagerBase::ElementDescriptionDismissed();
  SwitchState(sInstance->mePreviousState);
}

void StateManager::ElementButtonPressed(ScreenOrientation orientation, Names elementName) {
  // The state gives the press its meaning: the builder opens the description, the description
  // opens the builder.
  if (sInstance->mCurrentState) sInstance->mCurrentState->ElementButtonPressed(orientation, elementName);
}

std::unique_ptr<StateBase> StateManager::createState(StateTypes state, StateTypes previousState) const {
  switch (state) {
    case StateTypes::Build:
      return std::make_unique<ElementBuilderState>(previousState, atomPrefab, mAtomicConstituentsCached,
                                                   freeParticles);
    case StateTypes::PeriodicTable:
      return std::make_unique<PeriodicTableState>(previousState);
    case StateTypes::Settings:
      return std::make_unique<SettingsState>(previousState);
    case StateTypes::AtomSmasher:
      return std::make_unique<AtomSmasherState>(previousState);
    case StateTypes::MolecularAssembly:
      return std::make_unique<MolecularAssemblyState>(previousState);
    // ElementDescription ends up here as well as None, because it needs an element's name;
    // SwitchToElementDescriptionState takes one. The null tells SwitchState that the request was
    // refused.
    default:
      Log::Error("creating state is unsupported from this method.");
      return nullptr;
  }
}

void StateManager::DiscoverElement() {
  // Call this only while the current state has an atom.
  const Atom& atom = *currentAtom();
  const Names name = atom.element().name();
  Log::Info("New element discovered: {} ({})", Zorvane::ToString(name), atom.isotopeSymbol());
  if (TutorialManagerBase::isActive()) return;
  UIAudioController::PlayClip(Clips::ElementDiscovered);
  showDiscoverPopup(name);
}

void StateManager::showDiscoverPopup(Names elementName) {
  SwitchToElementDescriptionState(ScreenRotationManager::currentOrientation(), elementName);
}

void StateManager::ResetElements() {
  // Starts at 2, so hydrogen, number 1, keeps its stored discovery.
  for (int number = 2; number <= AtomicConstituents::MAX_PROTONS_ELECTRONS; ++number) {
    Element& element = ElementManager::GetElementWithAtomicNumber(number);
    Preferences::SetBool(element.name(), false);
    element.setIsNewlyDiscovered(false);
  }
  Preferences::SetBool(Preferences::Names::DecayAlertDisplayed, false);
  Preferences::SetInt(Preferences::Names::UnstableElementsCreated, 0);
  RunningTask::elementNamesPlayedInChallenge.fill(false);
  // Hydrogen again, in the order that mostStableAtomOf uses, with no neutrons.
  sInstance->mAtomicConstituentsCached = {1, 0, 1};
}

}  // namespace Zorvane
