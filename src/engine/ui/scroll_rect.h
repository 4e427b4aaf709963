// A window onto taller content that is dragged up and down, and the bar that shows how far.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

// A vertical track with a handle, which can be dragged too.
class Scrollbar : public RectComponent, public DragHandler {
 public:
  // `position` is 1 at the top and 0 at the bottom; `share` is the part of the content that is in view.
  void Show(double position, float share);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  Ref<RectTransform> handleRect;  // A child; the bar owns its anchors.
  float minHandleLength = 24;
  Event<double> onDragged;  // With the position asked for.

 private:
  double mdPosition = 1, mdGrabbedPosition = 1;
  float mfGrabbedAt = 0;
};

// Its own rectangle is the window; add a RectMask to hide the rest, and a graphic to catch drags everywhere.
class ScrollRect : public RectComponent, public DragHandler {
 public:
  // 1 at the top and 0 at the bottom. A double, so that it still tells pixels apart in a very long list.
  double verticalNormalizedPosition() const;
  void setVerticalNormalizedPosition(double position);
  // Brings the content within its limits, places it, and raises onValueChanged if it has been moved or a
  // height has changed. This happens late in every frame.
  void Settle();

  void OnEnable() override;
  void OnDisable() override { mBarSubscription.reset(); }
  void OnLateFrame() override { Settle(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  Ref<RectTransform> content;        // A child that hangs from the top edge by its own.
  Ref<Scrollbar> verticalScrollbar;  // May be absent.
  Event<Vec2> onValueChanged;        // With the normalised position, whose x is always 0.

 private:
  double travel() const;
  void moveTo(double offset);

  double mdOffset = 0;  // From the top, in local units.
  float mfPointerHeight = 0;
  Vec2 mvSettledHeights;  // Of the window and the content.
  bool mbMoved = false;
  Subscription mBarSubscription;
};

}  // namespace Engine
