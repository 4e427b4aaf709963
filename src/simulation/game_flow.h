// The simulation's one door upward: all that it asks of the game flow. The game overrides it and installs its
// own. This base class stands in when there is none: no atom, no tutorial, no wall and no screens.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "foundation/prelude.h"

namespace Engine {
class Material;
class Transform;
}  // namespace Engine

namespace Zorvane {

class Atom;
class SubatomicParticle;
inline namespace Elements {
class Element;
}

class GameFlow {
 public:
  // How the atom being built shows on the periodic-table wall.
  enum class WallMark { Reached, Unstable };

  // The object that shows one electron shell. Both are null in a scene without rings.
  struct ShellRing {
    Transform* transform = nullptr;
    Material* material = nullptr;
  };

  // The running task's flags that decide whether a finished atom is announced. The atom writes the
  // references.
  struct DiscoveryGate {
    bool isTutorialTask;
    bool descriptionIsOpen;
    bool& descriptionWasDismissed;   // The next atom is only the old one put back.
    bool& isFirstElement;            // The task's starting atom has yet to be seen.
    std::span<bool, 118> announced;  // By atomic number less one.
  };

  GameFlow() = default;
  GameFlow(const GameFlow&) = delete;
  GameFlow& operator=(const GameFlow&) = delete;
  // A flow that dies while installed takes itself out.
  virtual ~GameFlow();

  static GameFlow& current();
  // The flow is borrowed. Null puts the stand-in back.
  static void Install(GameFlow* flow);

  // The atom of the current state, or null.
  virtual Atom* atom() const { return nullptr; }
  // Whether the player is building, as opposed to reading or browsing.
  virtual bool isBuilding() const { return false; }
  virtual ShellRing shellRing(int /*shellIndex*/) const { return {}; }

  // The atom's counts have changed; the screens follow.
  virtual void AtomChanged(Atom& /*atom*/) {}
  // A message with one button that only closes it. The texts are localisation keys.
  virtual void ShowPopup(std::string_view /*title*/, std::string_view /*message*/,
                         std::string_view /*button*/) {}
  // The current atom is of an element that has not been found before; it is stored as found afterwards.
  virtual void DiscoverElement() {}
  virtual void MarkOnWall(Elements::Element& /*element*/, WallMark /*mark*/) {}

  virtual bool isTutorialActive() const { return false; }
  // False for a kind that the running tutorial's stage does not let the player pull from the cloud.
  virtual bool TutorialAllows(const SubatomicParticle& /*particle*/) const { return true; }
  // Whether the pointer is over one of the build screen's particle buckets.
  virtual bool isPointerOverBucket() const { return false; }

  virtual DiscoveryGate discoveryGate() {
    return {false, false, mbDescriptionWasDismissed, mbIsFirstElement, maAnnounced};
  }
  // The stored set of completed challenges when every one is done.
  virtual int allTasksMask() const { return 0; }

 private:
  bool mbDescriptionWasDismissed = false;
  bool mbIsFirstElement = true;
  std::array<bool, 118> maAnnounced{};
};

}  // namespace Zorvane
