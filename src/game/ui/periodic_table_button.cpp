/*
 * Keeps a cell's look in fields that SetAsElement or SetAsGroup fill, and applies them every frame
 * in OnFrame. Whether the element is discovered is copied when the cell is set, so a later
 * discovery shows only after SetAsElement is called again. A click runs the custom action if there
 * is one, and otherwise opens the description of the stored element.
 */
#include "game/ui/periodic_table_button.h"

#include "game/states/state_manager.h"
#include "game/tutorial/tutorial_manager_base.h"
#include "game/ui/short_text.h"
#include "game/ui/ui_palette.h"
#include "toolkit/ui/screen_rotation_manager.h"

namespace Zorvane {
namespace {
constexpr int kiMassDecimals = 3;
constexpr float kfUndiscoveredLabelAlpha = 0.5f;
constexpr float kfUndiscoveredCellAlpha = 0.025f;
constexpr float kfPulseSpeed = 6;
}  // namespace

void PeriodicTableButton::OnCreate() { mImage = sceneObject().Require<Image>(); }

void PeriodicTableButton::SetAsElement(Element& element) {
  mElement = &element;
  mbIsDiscovered = element.isDiscovered();
  sceneObject().setName(Zorvane::ToString(element.name()));
  label->setText(element.symbol());
  if (mbIsDiscovered) {
    setColor(UIPalette::GetElementCategoryColor(element.category()));
    label->setColor(mDefaultColor);
    setFigures(ShortText("{}", element.atomicNumber()),
               ShortText::Decimal(element.atomicMass(), kiMassDecimals));
  } else {
    setColor(UIPalette::GetElementCategoryColor(Categories::Unknown).WithAlpha(kfUndiscoveredCellAlpha));
    label->setAlpha(kfUndiscoveredLabelAlpha);
    // Blanks the figures, since the same cell may have shown a discovered element before.
    setFigures("", "");
  }
  updateInteractable();

  // The news is used up only while the table is the current state. A cell set up on another screen
  // leaves the flag for the table, where the pulse then starts.
  if (element.isNewlyDiscovered() && StateManager::state() == StateTypes::PeriodicTable) {
    Log::Info("{} is newly discovered", Zorvane::ToString(element.name()));
    mbIsAnimated = true;
    element.setIsNewlyDiscovered(false);
  }
}

void PeriodicTableButton::SetAsGroup(std::string_view text) {
  label->setText(text);
  setFigures("", "");
  setColor(Colors::Grey);
  // A group counts as undiscovered, which keeps it from being pressed.
  mbIsDiscovered = false;
  updateInteractable();
}

void PeriodicTableButton::setColor(Color color) { mHighlightedColor = mDefaultColor = color; }

void PeriodicTableButton::setFigures(std::string_view number, std::string_view atomicMass) {
  if (!atomicNumber || !mass) return;
  atomicNumber->setText(number);
  mass->setText(atomicMass);
}

// Every frame, since the tutorial can be skipped while the table is showing.
void PeriodicTableButton::updateInteractable() {
  setInteractable(mbIsDiscovered && !TutorialManagerBase::isActive());
}

void PeriodicTableButton::OnFrame() {
  // The scale swings between 0.75 and 1.25 of the base, so a base of 2 gives 1.5 to 2.5. Unscaled
  // time keeps the pace the same when game time is slowed.
  const float pulse = mbIsAnimated ? ANIMATED_SCALE * std::cos(kfPulseSpeed * Time::unscaledTime()) : 0;
  // A base of zero or less leaves the transform's scale untouched.
  if (mfBaseScale > 0) transform().setLocalScale(mfBaseScale * (1 + pulse));
  if (atomicNumber && mass) {
    atomicNumber->sceneObject().SetActive(mbDisplayExtraInfo);
    mass->sceneObject().SetActive(mbDisplayExtraInfo);
  }
  // True only on the cell's first frame, so a later change to the group's alpha is not
  // overwritten.
  if (!std::exchange(mbSetToVisible, true)) {
    if (auto* group = sceneObject().Get<CanvasGroup>()) group->alpha = 1;
  }
  updateInteractable();
  mImage->setColor(isHighlighted() ? mHighlightedColor : mDefaultColor);
}

void PeriodicTableButton::OnClickEvent() {
  // Any click ends the pulse, even one that the tests below turn away.
  mbIsAnimated = false;
  if (hasBeenClicked()) return;
  // Comes before the element test, so a cell without an element can still have an action.
  if (mButtonPressedAction) return mButtonPressedAction();
  if (!mElement) return;
  StateManager::SwitchToElementDescriptionState(ScreenRotationManager::currentOrientation(),
                                                mElement->name());
}

}  // namespace Zorvane
