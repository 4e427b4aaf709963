/*
 * Assembles the build screen: a touch surface, a discovery pane in the upper left corner, and a
 * composition that fits the surface to the screen's shape. The composition also reports the
 * covered edges, from which the atom's room is worked out.
 */
#include "content/element_card.h"
#include "content/touch/screens.h"
#include "game/ui/discovery_pane.h"
#include "game/ui/main_ui_controller.h"

namespace Zorvane::Content {
namespace {

using Theme::kfMargin;

void assembleBuildScreen(SceneObject& root) {
  Stretch(root);
  AddTransitions(root, Transitions::Types::Fade);

  SceneObject& surface = root.AddChild("TouchSurface");
  MakeTouchArea(surface);
  surface.Add<InterfaceButton>();
  surface.Add<InterfaceController>();

  RectTransform& corner =
      Place(root.AddChild("Corner"), Anchor::UpperLeft, {kfMargin, -kfMargin}, kvCardSize);
  root.Add<MainUIController>()._discoveryPane =
      corner.sceneObject().AddChild(DiscoveryPaneTemplate()).Require<DiscoveryPane>();

  root.Add<Composition>([surface = Ref{surface}](const Shape& shape) {
    // The buckets are on a canvas beneath this one, and the surface would take their presses.
    Padding taken = BucketStrip(shape);
    Stretch(surface, taken);
    // The surface is stretched before this, so only the buckets narrow it; the card counts just in
    // the reported edges.
    shape.isWide ? taken.left = kvCardSize.x + kfMargin : taken.top = kvCardSize.y + kfMargin;
    return taken;
  });
}

}  // namespace

Template BuildScreen() { return {"BuildScreen", assembleBuildScreen}; }

}  // namespace Zorvane::Content
