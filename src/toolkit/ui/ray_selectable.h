// Anything that the pointer's ray can highlight and click. It needs a collider on its object or on a child.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/run_statics.h"
#include "foundation/prelude.h"

namespace Common::inline UI {

class RaySelectable;

// A group of which one member is toggled on.
class ToggleCollection {
 public:
  Ref<RaySelectable> selectableToggledOn() const { return mSelectableToggledOn; }
  void setSelectableToggledOn(Ref<RaySelectable> selectable) { mSelectableToggledOn = selectable; }

 private:
  Ref<RaySelectable> mSelectableToggledOn;
};

class RaySelectable : public Component {
 public:
  // While the filter has living members, only they are interactable.
  static void AddToFilter(RaySelectable& raySelectable);
  static void RemoveFromFilter(const RaySelectable& raySelectable);
  static void ClearFilter() { saFilter.clear(); }

  // The event, which may be null, must live as long as this does: make it a member of the subclass.
  void Initialise(std::shared_ptr<ToggleCollection> toggleCollection, bool isToggledOn, Event<>* pressEvent);
  void Initialise(Event<>* pressEvent);

  bool isHighlighted() const { return mbIsHighlighted; }
  // The member that is toggled on keeps the highlight it has.
  void setIsHighlighted(bool highlighted);
  bool interactable() const;
  void setInteractable(bool interactable) { mbInteractable = interactable; }
  // Interactable, and not in a view that is leaving or under a canvas group that locks it.
  bool takesPresses() const;
  bool hasBeenClicked() const { return mbHasBeenClicked; }
  const std::shared_ptr<ToggleCollection>& toggleCollection() const { return mToggleCollection; }

  // Whoever calls it has checked takesPresses.
  virtual void OnClickEvent();
  void OnClickReleaseEvent() { mbHasBeenClicked = false; }

  void OnLateFrame() override { mbIsHighlightedCache = mbIsHighlighted; }

 protected:
  RaySelectable() = default;

  bool mbIsHighlighted = false;
  bool mbIsHighlightedCache = false;  // At the end of the previous frame.
  bool mbInteractable = true;
  bool mbHasBeenClicked = false;
  std::shared_ptr<ToggleCollection> mToggleCollection;
  Event<>* mPressEvent = nullptr;

 private:
  static inline std::vector<Ref<RaySelectable>> saFilter;
  static inline const bool sbSetPerRun = RunStatics::ResetBy([] { saFilter.clear(); });
};

}  // namespace Common::inline UI
