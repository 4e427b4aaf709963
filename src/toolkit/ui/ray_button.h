// A button for a world canvas: it colours its image by highlight and greys its label when not interactable.
#pragma once

#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "toolkit/ui/ray_selectable.h"

namespace Common::inline UI {

class RayButton : public RaySelectable {
 public:
  Event<>& onClick() { return pressEvent; }
  void setHighlightedColor(Color color) { _highlightedColor = color; }
  void setDefaultColor(Color color) { mDefaultColor = color; }

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  Event<> pressEvent;
  Ref<Image> image;  // The one on its own object unless set.
  Color _highlightedColor = Colors::White;
  bool resizeCollisionToFit = true;  // Keeps the box collider, if there is one, the size of the rectangle.

 private:
  void fitCollider();

  Color mDefaultColor;
  bool mbCollisionSizeNeedsSetting = false;
  Ref<BoxCollider> mCollider;
  Ref<Text> mLabel;
  Color mLabelColor;
};

}  // namespace Common::inline UI
