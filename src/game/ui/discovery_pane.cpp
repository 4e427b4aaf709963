/*
 * Each late frame compares the address of the current atom's element with the one last shown. On a
 * difference it binds the card to the atom again and restarts the clock that animateRect reads.
 * The neighbour methods only re-initialise the atom, so their change reaches the card through that
 * same comparison.
 */
#include "game/ui/discovery_pane.h"

#include "foundation/math/interpolation.h"
#include "foundation/math/rect_transform_extensions.h"
#include "game/states/state_manager.h"
#include "game/ui/periodic_table_button.h"
#include "simulation/atom/atom.h"

namespace Zorvane {

void DiscoveryPane::OnStart() {
  mCurrentElementButton = Instantiate<ElementButton>(elementButtonPrefab, &transform());
  mCurrentElementButton->transform().setLocalScale(kfCardScale);
}

void DiscoveryPane::OnLateFrame() {
  if (!mAtom) {
    mAtom = StateManager::currentAtom();
    // Clearing the cache makes the test below succeed for a fresh atom even if it has the old
    // one's element, so the card is bound to the new atom.
    mElementCache = nullptr;
  }
  if (mAtom && &mAtom->element() != mElementCache) followElement();
}

void DiscoveryPane::followElement() {
  mCurrentElementButton->setAtom(*mAtom);
  mElementCache = &mAtom->element();
  mfAnimationStart = Time::time();
}

void DiscoveryPane::ShowHints(bool enabled) {
  if (mCurrentElementButton) mCurrentElementButton->ShowHints(enabled);
}

void DiscoveryPane::previousElement() {
  if (Element* element = mAtom->element().Previous()) mAtom->Initialise(*element);
}

void DiscoveryPane::nextElement() {
  if (Element* element = mAtom->element().Next()) mAtom->Initialise(*element);
}

void DiscoveryPane::setSmallElementButton(PeriodicTableButton& button, Element* element) {
  button.sceneObject().SetActive(element != nullptr);
  if (element) button.SetAsElement(*element);
}

Routine DiscoveryPane::animateRect(Ref<RectTransform> rect, Ref<RectTransform> start, Ref<RectTransform> end,
                                   bool hideAtEnd) const {
  // The start time is read afresh on each pass, so a change of element midway starts the move
  // over.
  while (Time::time() < mfAnimationStart + ANIMATION_DURATION) {
    const float eased = Interpolation::EaseOut((Time::time() - mfAnimationStart) / ANIMATION_DURATION, 3);
    rect->setAnchoredPosition3D(Lerp(start->anchoredPosition3D(), end->anchoredPosition3D(), eased));
    rect->transform().setLocalScale(
        Lerp(start->transform().localScale(), end->transform().localScale(), eased));
    co_await EndOfFrame{};
  }
  // The loop ends without having drawn the full ratio, so the end placement is set outright.
  hideAtEnd ? rect->sceneObject().SetActive(false) : RectTransformExtensions::SetToRectTransform(*rect, *end);
}

}  // namespace Zorvane
