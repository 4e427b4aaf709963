// The game's one state machine. A request only records the next state; the frame step then lets the
// current state leave and the next one enter, in real time. It also colours the periodic-table wall.
#pragma once

#include <array>
#include <memory>

#include "engine/core/run_statics.h"
#include "engine/render/material.h"
#include "game/states/states.h"
#include "simulation/elements/element.h"
#include "simulation/game_flow.h"

namespace Zorvane {

class StateManager : public Component {
 public:
  enum class SelectedElementType {
    ToDiscover,
    Disabled,
    ChallengeDiscovered,
    CurrentChallenge,
    CurrentChallengeUnstable,
    Discovered,
  };

  static constexpr Names STARTING_ELEMENT = Names::Hydrogen;
  static constexpr float kfFullMult = 0.7f;
  static constexpr float kfHalfMult = 0.4f;

  // It finds the wall and the shell rings by name, so it must start before anything hides them.
  void OnStart() override;
  void OnFrame() override;

  static Ref<StateManager> GetInstance() { return sInstance; }
  // The current state's, if it has one.
  Ref<Atom> atom() const;
  // The same; empty too where there is no state machine.
  static Ref<Atom> currentAtom() { return sInstance ? sInstance->atom() : nullptr; }
  static StateTypes state();
  // Whether another state has been asked for and not yet entered.
  static bool isChangingState() { return sInstance->mNextState != nullptr; }
  static bool canSelectParticles();
  static bool IsSwitchingToElementDescriptionState();

  // Build comes back with the atom as it was left.
  static void SwitchState(StateTypes nextState);
  static void SwitchToBuildState(Names elementName);
  static void SwitchToElementDescriptionState(ScreenOrientation orientation, Names elementName);
  static void ElementDescriptionDismissed();
  static void ElementButtonPressed(ScreenOrientation orientation, Names elementName);

  static void DiscoverElement();
  static void ResetElements();

  // Also strikes the element off the running challenge's targets.
  static void SetColorOfPToEElement(const Element& element, SelectedElementType type);
  void SetGlow(const Transform& textElement);

  Template atomPrefab;
  Ref<FreeParticlesBase> freeParticles;
  Ref<SceneObject> PToEglow;

  // The wall, "PToE". The rings are only looked for in a scene that has one, even one without cells.
  static inline Ref<Transform> ptoe;
  static inline std::array<Ref<Transform>, 7> electronShells;
  static inline std::array<MaterialPtr, 7> electronShellsMaterials;

 private:
  std::unique_ptr<StateBase> createState(StateTypes state, StateTypes previousState) const;
  static void showDiscoverPopup(Names elementName);
  Routine transitionFromOldState();
  Routine transitionToNewState();

  static void findShellRings();
  void colourWall() const;
  bool isLit(const Element& element) const;
  std::pair<Color, Color> cellAndLabelColours(const Element& element, SelectedElementType type) const;
  void pulseUnstableCell() const;
  static void strikeOffTarget(const Element& element);

  static inline Ref<StateManager> sInstance;
  std::unique_ptr<GameFlow> mDoor;
  std::unique_ptr<StateBase> mCurrentState;
  std::unique_ptr<StateBase> mNextState;
  bool mbStateIsTransitioning = false;
  bool mbIsLeavingState = false;
  StateTypes mePreviousState = StateTypes::Build;  // Where the description returns to.
  AtomicConstituents mAtomicConstituentsCached{1, 0, 1};
  Names msStartingElement = STARTING_ELEMENT;

  static inline std::array<bool, 118> mChallengeToUnlock{};  // The targets still to be built.
  static inline const Element* mCurrentUnstable = nullptr;   // Its cell pulses.
  static inline Color mOldColour, mOldTextColour;
  static inline const bool sbSetPerRun = RunStatics::ResetBy([] {
    ptoe = nullptr;
    electronShells = {};
    electronShellsMaterials = {};
    mChallengeToUnlock = {};
    mCurrentUnstable = nullptr;
    mOldColour = mOldTextColour = {};
  });
};

}  // namespace Zorvane
