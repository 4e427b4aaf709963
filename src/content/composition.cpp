/*
 * Lays out a composition again when the shape of its room changes, and remembers the edges that it
 * takes. Enabling and disabling keep saShowing up to date, and takenEdges reads that list.
 */
#include "content/composition.h"

#include "foundation/platform/platform.h"
#include "game/tutorial/tutorial_manager_base.h"
#include "toolkit/ui/screen_rotation_manager.h"

namespace Zorvane::Content {

// Takes the largest value for each edge, not the sum: left edges of 20 and 30 give 30. With
// nothing showing, the result is a default Padding.
Padding Composition::takenEdges() {
  Padding all;
  for (const Composition* composition : saShowing) {
    const Padding& taken = composition->mTaken;
    all = {std::max(all.left, taken.left), std::max(all.right, taken.right), std::max(all.top, taken.top),
           std::max(all.bottom, taken.bottom)};
  }
  return all;
}

void Composition::OnEnable() { saShowing.push_back(this); }
void Composition::OnDisable() { std::erase(saShowing, this); }

void Composition::OnLateFrame() {
  const RectTransform* room = Node(*this).rect().parentRect();
  if (!room) return;
  // On a touch screen all agree on the shape, whatever part of it each has.
  const bool isTouch = !Platform::isVR();
  const Vec2 whole = isTouch ? ScreenRotationManager::screenSize() : room->size();
  const Shape shape{room->size(), whole.x > whole.y, isTouch && TutorialManagerBase::isActive()};
  // The exchange stores the new shape and hands back the old one, so the composer runs only when
  // they differ.
  if (std::exchange(mShape, shape) != shape) mTaken = mComposer(shape);
}

// Dividing by the scale cancels it out: in a parent 1000 wide, a scale of 0.5 gives a node 2000
// wide that covers 1000. The node needs a parent rect and a scale other than zero.
Vec2 FillAtScale(Node node, float scale) {
  node->transform().setLocalScale(scale);
  return Place(node, Anchor::MiddleCenter, {}, node.rect().parentRect()->size() / scale).size();
}

}  // namespace Zorvane::Content
