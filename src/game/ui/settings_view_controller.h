// The settings screen: replay the tutorial, reset or complete the table, and the makers' other product.
#pragma once

#include "engine/ui.h"
#include "toolkit/ui/ray_button.h"
#include "toolkit/ui/view_controller.h"

namespace Zorvane {

class SettingsViewController : public ViewController {
 public:
  static constexpr std::string_view VELMORA_URL = "https://velmora.example/";

  void OnStart() override;

  static void ReplayTutorialButtonPressed();
  void ResetElementsButtonPressed();
  void DiscoverAllButtonPressed();
  static void VelmoraAdPressed();

  Ref<Text> zorvaneText, copyrightText;
  Ref<Text> replayTutorialText, resetElementsText, discoverAllText;
  Ref<Text> velmoraText, velmoraAdHeaderText, velmoraAdFooterText;
  Ref<RayButton> resetElementsButton, discoverAllButton;

 private:
  void followProgress();
};

}  // namespace Zorvane
