// The element card. It shows an element's own figures or follows an atom's, and has a second face with
// their captions. A RayButton on the same object presses it.
#pragma once

#include "engine/core.h"
#include "engine/ui.h"
#include "simulation/elements/element.h"

namespace Common::inline UI {
class RayButton;
}

namespace Zorvane {

class Atom;

class ElementButton : public Component {
 public:
  static constexpr float TIPS_TRANSITION_DURATION = 0.25f;
  static constexpr float RADIOACTIVE_PULSE_SPEED = 6;

  void OnStart() override;
  // Late, so that it shows what the atom became in this frame.
  void OnLateFrame() override;

  void setElement(const Element& element) { mElement = &element; }
  void setAtom(Atom& atom);
  void ShowHints(bool showHints) { mbShowHints = showHints; }
  void ButtonPressed() const;

  Ref<Text> symbolText, nameText, atomicNumberText, massNumberText, chargeText;
  Ref<Image> radioactiveImage;
  Ref<CanvasGroup> valuesGroup, tipsGroup;
  Ref<Text> atomicNumberTip, massNumberTip, chargeTip;

 private:
  void turnFaces();
  void showElement(const Element& element);
  void showAtom(const Atom& atom);
  void showRadioactivity(const Atom& atom);

  Ref<RayButton> mRayButton;
  Ref<Atom> mAtom;
  const Element* mElement = nullptr;
  bool mbFollowsAtom = false;
  bool mbShowHints = false;
  float mfTransition = 0;  // 0 shows the values, 1 the captions.
};

}  // namespace Zorvane
