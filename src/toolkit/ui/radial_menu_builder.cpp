/*
 * Hands the view's settings to a RadialMenuController on the same object, then presents the view;
 * later changes to the settings do not reach it.
 */
#include "toolkit/ui/radial_menu_builder.h"

#include "engine/core/scene_object.h"

namespace Common::inline UI {

void RadialMenuBuilder::OnCreate() {
  sceneObject().Add<RadialMenuController>().Initialise(menuButtonData, radii, unselectedSizeFraction,
                                                       iconSizeFraction, rotateIcons, material,
                                                       materialHighlighted);
  Present();
}

}  // namespace Common::inline UI
