/*
 * Keeps the state that decides whether the pointer's ray can highlight and press an object. A
 * press has to pass the object's own flag, the static filter shared by all selectables, and the
 * canvas groups above it. An accepted click fires the event and then moves the group's toggle.
 */
#include "toolkit/ui/ray_selectable.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace Common::inline UI {

void RaySelectable::AddToFilter(RaySelectable& raySelectable) { saFilter.emplace_back(raySelectable); }

void RaySelectable::RemoveFromFilter(const RaySelectable& raySelectable) {
  std::erase_if(saFilter, [&](const auto& member) { return member.get() == &raySelectable; });
}

void RaySelectable::Initialise(std::shared_ptr<ToggleCollection> toggleCollection, bool isToggledOn,
                               Event<>* pressEvent) {
  mToggleCollection = std::move(toggleCollection);
  mPressEvent = pressEvent;
  if (!isToggledOn) return;
  if (mToggleCollection) mToggleCollection->setSelectableToggledOn(this);
  // Locks only the member that starts toggled on; OnClickEvent later moves the toggle without
  // changing this flag.
  mbInteractable = false;
}

void RaySelectable::Initialise(Event<>* pressEvent) {
  mbHasBeenClicked = false;
  mPressEvent = pressEvent;
}

void RaySelectable::setIsHighlighted(bool highlighted) {
  if (!mToggleCollection || mToggleCollection->selectableToggledOn().get() != this)
    mbIsHighlighted = highlighted;
}

bool RaySelectable::interactable() const {
  // Dead members must go first, or a filter holding nothing else would lock every selectable.
  std::erase_if(saFilter, [](const auto& member) { return !member; });
  const auto isThis = [this](const auto& member) { return member.get() == this; };
  return mbInteractable && (saFilter.empty() || std::ranges::any_of(saFilter, isThis));
}

bool RaySelectable::takesPresses() const {
  return interactable() && CanvasGroup::AllowsHits(transform()) &&
         CanvasGroup::AllowsInteraction(transform());
}

void RaySelectable::OnClickEvent() {
  if (mbHasBeenClicked || !mPressEvent) return;
  // Set before the event, so that a handler leading back here cannot fire it twice. Handlers still
  // see the previous member toggled on.
  mbHasBeenClicked = true;
  mPressEvent->Invoke();
  if (mToggleCollection) mToggleCollection->setSelectableToggledOn(this);
}

}  // namespace Common::inline UI
