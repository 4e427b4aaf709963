/*
 * Creates the objects that carry the shared services, the headset's manager first and only on that
 * platform.
 */
#include "content/services.h"

#include "content/theme.h"
#include "foundation/localisation/localisation_manager.h"
#include "foundation/platform/platform.h"
#include "game/headset/vr_manager.h"
#include "game/ui/ui_palette.h"
#include "simulation/preferences.h"

namespace Zorvane::Content {

void AddServices() {
  if (Platform::isVR()) SceneObject::Create("VRManager").Add<VRManager>().applicationId = "zorvane";
  SceneObject& services = SceneObject::Create("Services");
  services.Add<LocalisationManager>();
  services.Add<Preferences>();
  // The colours are handed over as a plain array in the order of Categories, so the two must be
  // changed together.
  services.Add<UIPalette>().elementCategoryColors = Theme::kaCategoryColors;
}

}  // namespace Zorvane::Content
