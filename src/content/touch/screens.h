// The templates and fixed parts of the touch scene, each made in the file of its name.
#pragma once

#include "content/composition.h"

namespace Zorvane {
class TabBar;
class UIAtom;
}  // namespace Zorvane

namespace Zorvane::Content {

inline constexpr float kfTabBarHeight = 56;

// What the touch edition draws over the atom, in order.
namespace TouchQueue {
inline constexpr int kiAtomViewFill = 3600;
inline constexpr int kiAtomViewLines = 3610;
inline constexpr int kiAtomViewLabels = 3620;
inline constexpr int kiBuckets = 3900;
inline constexpr int kiChargeMarkers = Queue::Overlay + 10;  // Over the loose particles.
}  // namespace TouchQueue

Template BuildScreen();
Template Buckets();
// The strip of the build screen that the buckets take.
Padding BucketStrip(const Shape& shape);
Template DescriptionScreen();
Template TutorialPanel();

TabBar& AddTabBar(Node parent);
// At the scene's origin, where the atom rests. Its labels keep up with the type on this canvas.
UIAtom& AddAtomView(Canvas& interface);

}  // namespace Zorvane::Content
