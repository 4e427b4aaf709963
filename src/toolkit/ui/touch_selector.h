// Lets the RaySelectable on its object answer the touch pointer. It needs a graphic to be hit, not a
// collider.
#pragma once

#include "engine/ui/button.h"
#include "toolkit/ui/ray_selectable.h"

namespace Common::inline UI {

class TouchSelector : public Selectable {
 public:
  // The selectable shows for itself that it is not interactable.
  TouchSelector() { colors.disabledColor = Colors::White; }

  void OnCreate() override;
  void OnFrame() override;
  void OnPointerClick(const PointerEvent&) override;

 private:
  Ref<RaySelectable> mSelectable;
};

}  // namespace Common::inline UI
