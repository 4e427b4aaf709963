// The view of a ring-shaped menu for the pointer ray. It holds the menu's settings, and presents itself.
#pragma once

#include "toolkit/ui/radial_menu_controller.h"
#include "toolkit/ui/view_controller.h"

namespace Common::inline UI {

class RadialMenuBuilder : public ViewController {
 public:
  // Adds the RadialMenuController, which builds nothing until it starts: the creator can still set it up.
  void OnCreate() override;

  std::vector<MenuButtonData> menuButtonData;  // Clockwise from the top.
  Range radii;
  float unselectedSizeFraction = 1;
  float iconSizeFraction = 1;  // Of the largest square that fits the ring's width however it is turned.
  bool rotateIcons = false;
  MaterialPtr material, materialHighlighted;
};

}  // namespace Common::inline UI
