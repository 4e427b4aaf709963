// The game's side of the simulation's door: every question goes on to the manager that knows.
#pragma once

#include "simulation/game_flow.h"

namespace Zorvane {

class SimulationDoor : public GameFlow {
 public:
  Atom* atom() const override;
  bool isBuilding() const override;
  ShellRing shellRing(int shellIndex) const override;

  void AtomChanged(Atom& atom) override;
  void ShowPopup(std::string_view title, std::string_view message, std::string_view button) override;
  void DiscoverElement() override;
  void MarkOnWall(Elements::Element& element, WallMark mark) override;

  bool isTutorialActive() const override;
  bool TutorialAllows(const SubatomicParticle& particle) const override;
  bool isPointerOverBucket() const override;

  DiscoveryGate discoveryGate() override;
  int allTasksMask() const override;
};

}  // namespace Zorvane
