// Holds the card of the atom being built, and keeps it on that atom's element.
#pragma once

#include "game/ui/element_button.h"

namespace Zorvane {

class PeriodicTableButton;

class DiscoveryPane : public Component {
 public:
  static constexpr float ANIMATION_DURATION = 0.4f;
  // The card's local scale, so a pane's own scale is a hundredth of its canvas's.
  static constexpr float kfCardScale = 100;

  void OnStart() override;
  void OnLateFrame() override;

  void ShowHints(bool enabled);

  // Turn the atom into its neighbour in the table, if it has one.
  void previousElement();
  void nextElement();
  static void setSmallElementButton(PeriodicTableButton& button, Element* element);
  void animateToNext() { followElement(); }
  void animateToPrevious() { followElement(); }
  static void setPreviousAndNextElements() {}
  // Moves a rectangle between two placements, timed from the last change of element.
  Routine animateRect(Ref<RectTransform> rect, Ref<RectTransform> start, Ref<RectTransform> end,
                      bool hideAtEnd) const;

  Template elementButtonPrefab;
  // Placements for animateRect.
  Ref<RectTransform> previousElementVanishTransformTarget, previousElementTransformTarget;
  Ref<RectTransform> currentElementTransformTarget;
  Ref<RectTransform> nextElementTransformTarget, nextElementVanishTransformTarget;

 private:
  void followElement();

  Ref<ElementButton> mCurrentElementButton;
  Ref<Atom> mAtom;
  const Element* mElementCache = nullptr;
  float mfAnimationStart = 0;
};

}  // namespace Zorvane
