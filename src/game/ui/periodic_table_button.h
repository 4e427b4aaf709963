// One cell of the periodic-table screen. Pressing a discovered one opens its description.
#pragma once

#include "engine/core.h"
#include "engine/ui.h"
#include "simulation/elements/element.h"
#include "toolkit/ui/ray_selectable.h"

namespace Zorvane {

class PeriodicTableButton : public RaySelectable {
 public:
  static constexpr float ANIMATED_SCALE = 0.25f;

  void OnCreate() override;
  void OnFrame() override;
  void OnClickEvent() override;

  void SetAsElement(Element& element);
  // A placeholder for a series of elements.
  void SetAsGroup(std::string_view text);

  // If set, a press does this and no more.
  const Action& buttonPressedAction() const { return mButtonPressedAction; }
  void setButtonPressedAction(Action action) { mButtonPressedAction = std::move(action); }
  // Whether it pulses.
  bool isAnimated() const { return mbIsAnimated; }
  void setIsAnimated(bool isAnimated) { mbIsAnimated = isAnimated; }
  // Whether the atomic number and the mass are shown.
  bool displayExtraInfo() const { return mbDisplayExtraInfo; }
  void setDisplayExtraInfo(bool display) { mbDisplayExtraInfo = display; }
  float baseScale() const { return mfBaseScale; }
  void setBaseScale(float scale) { mfBaseScale = scale; }

  Ref<Text> label;
  Ref<Text> atomicNumber, mass;  // Both or neither.

 private:
  void setFigures(std::string_view number, std::string_view atomicMass);
  void setColor(Color color);
  void updateInteractable();

  Element* mElement = nullptr;
  Ref<Image> mImage;
  Action mButtonPressedAction;
  bool mbIsAnimated = false;
  bool mbDisplayExtraInfo = false;
  float mfBaseScale = 1;
  // Under the pointer and otherwise. They are the same: a finger's hover shows in its selector's tint, and
  // the headset's ray shows its own spot.
  Color mHighlightedColor, mDefaultColor;
  bool mbIsDiscovered = false;
  bool mbSetToVisible = false;
};

}  // namespace Zorvane
