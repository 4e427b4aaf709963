// The headset's ring of state buttons.
#pragma once

#include "game/states/state_manager.h"
#include "toolkit/ui/radial_menu_builder.h"

namespace Zorvane {

// Static press handlers that each log their own name. Those for Build, the periodic table and the
// settings then ask StateManager to switch state, while the other two do no more than log. None of
// them needs a RadialMenu object.
class RadialMenu : public RadialMenuBuilder {
 public:
  static void ElementBuilderButtonPressed() {
    Log::Info("ElementBuilderButtonPressed()");
    StateManager::SwitchState(StateTypes::Build);
  }
  static void AtomSmasherButtonPressed() { Log::Info("AtomSmasherButtonPressed()"); }
  static void MolecularAssemblyButtonPressed() { Log::Info("MolecularAssemblyButtonPressed()"); }
  static void PeriodicTableButtonPressed() {
    Log::Info("PeriodicTableButtonPressed()");
    StateManager::SwitchState(StateTypes::PeriodicTable);
  }
  static void SettingsButtonPressed() {
    Log::Info("SettingsButtonPressed()");
    StateManager::SwitchState(StateTypes::Settings);
  }
};

}  // namespace Zorvane
