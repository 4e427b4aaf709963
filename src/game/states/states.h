// The states of the game: what each builds when it is entered, and how it comes and goes.
#pragma once

#include "engine/core.h"
#include "engine/host/device_state.h"
#include "game/states/state_types.h"
#include "simulation/elements/names.h"
#include "simulation/particles/atomic_constituents.h"

namespace Zorvane {

class Atom;
class FreeParticlesBase;

// A state that owns an atom.
class IStateHasAtom {
 public:
  virtual ~IStateHasAtom() = default;
  // Empty before the state is entered.
  virtual Ref<Atom> atom() const = 0;
  // Whether this is the atom to come back to.
  virtual bool shouldCacheConstituents() const = 0;
};

inline namespace States {

class StateBase {
 public:
  StateBase(StateTypes state, StateTypes previousState) : meState(state), mePreviousState(previousState) {}
  virtual ~StateBase() = default;

  StateTypes type() const { return meState; }
  std::string_view className() const;

  virtual void Enter();
  virtual void ExitBegin(StateTypes nextState);
  virtual void ExitEnd() = 0;
  virtual void ElementButtonPressed(ScreenOrientation, Names) {}

  // In real seconds; mu runs from 0 to 1 over them.
  virtual float transitionInDuration() const { return 0; }
  virtual float transitionOutDuration() const { return 0; }
  virtual void TransitionIn(float /*mu*/) {}
  virtual void TransitionOut(float /*mu*/) {}

  virtual bool canSelectParticles() const { return false; }

 private:
  StateTypes meState;
  StateTypes mePreviousState;
};

// A state that is nothing but its screen.
template <StateTypes keType, bool kbCanSelectParticles>
class ScreenState : public StateBase {
 public:
  explicit ScreenState(StateTypes previousState) : StateBase(keType, previousState) {}
  void ExitEnd() override {}
  bool canSelectParticles() const override { return kbCanSelectParticles; }
};

using PeriodicTableState = ScreenState<StateTypes::PeriodicTable, false>;
using SettingsState = ScreenState<StateTypes::Settings, false>;
using AtomSmasherState = ScreenState<StateTypes::AtomSmasher, true>;
using MolecularAssemblyState = ScreenState<StateTypes::MolecularAssembly, true>;

// A state whose atom flies in from the distance and out again.
class AtomState : public StateBase, public IStateHasAtom {
 public:
  static constexpr float ATOM_DISTANCE_START = 100;
  static constexpr float kfFlightSeconds = 0.8f;

  AtomState(StateTypes state, StateTypes previousState, Template atomPrefab)
      : StateBase(state, previousState), mAtomPrefab(std::move(atomPrefab)) {}

  Ref<Atom> atom() const override { return mAtom; }
  void ExitBegin(StateTypes nextState) override;
  void ExitEnd() override;
  float transitionInDuration() const override { return kfFlightSeconds; }
  float transitionOutDuration() const override { return kfFlightSeconds; }
  void TransitionIn(float mu) override;
  void TransitionOut(float mu) override;

 protected:
  Atom& createAtom();

 private:
  // The z at which the flight ends; nothing if the atom does not fly.
  virtual std::optional<float> restingDepth() const = 0;
  void fly(float remoteness);

  Template mAtomPrefab;
  Ref<Atom> mAtom;
};

class ElementBuilderState : public AtomState {
 public:
  ElementBuilderState(StateTypes previousState, Template atomPrefab, AtomicConstituents constituents,
                      Ref<FreeParticlesBase> freeParticles);
  // From the neutral atom of the element's most stable isotope.
  ElementBuilderState(StateTypes previousState, Template atomPrefab, Names elementName,
                      Ref<FreeParticlesBase> freeParticles);

  void Enter() override;
  void ExitBegin(StateTypes nextState) override;
  void ElementButtonPressed(ScreenOrientation orientation, Names elementName) override;
  bool canSelectParticles() const override;
  bool shouldCacheConstituents() const override { return true; }

 private:
  std::optional<float> restingDepth() const override { return 0.0f; }
  void showFreeParticles(bool visible);

  AtomicConstituents mConstituents;
  Ref<FreeParticlesBase> mFreeParticles;
};

class ElementDescriptionState : public AtomState {
 public:
  ElementDescriptionState(StateTypes previousState, Template atomPrefab, Names elementName);

  void Enter() override;
  void ExitEnd() override;
  void ElementButtonPressed(ScreenOrientation orientation, Names elementName) override;
  bool shouldCacheConstituents() const override { return false; }

 private:
  std::optional<float> restingDepth() const override;

  Names mElementName;
  Vec3 mvMainUIPosition;
};

}  // namespace States
}  // namespace Zorvane
