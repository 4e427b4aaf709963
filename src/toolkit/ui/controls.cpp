/*
 * Controls are made from templates that are loaded on first use, and they pass clicks and value
 * changes on to their actions. A click on a MultiToggle first changes the state and label, then
 * reports the new value, and runs the click action last.
 */
#include "toolkit/ui/controls.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/ui/text.h"

namespace Common::inline UI::Controls {
namespace {

template <class T>
T& make(Template& prefab, const char* name) {
  // The caller passes a static template, so later calls reuse what the first one loaded.
  if (!prefab) prefab = Resources::Load<Template>(std::string(Control::ssControlPrefabsPath) + name);
  return Instantiate<T>(prefab);
}

}  // namespace

Switch& Control::GetSwitch() { return make<Switch>(sSwitchPrefab, "SwitchPrefab"); }

DisclosureIndicator& Control::GetDisclosureIndicator() {
  return make<DisclosureIndicator>(sDisclosureIndicatorPrefab, "DisclosureIndicatorPrefab");
}

MultiToggle& Control::GetMultiToggle() { return make<MultiToggle>(sMultiTogglePrefab, "MultiTogglePrefab"); }

void Control::OnClick() {
  if (mAction) mAction();
}

void DisclosureIndicator::OnClick() {
  Log::Info("Disclosure Indicator clicked");
  Control::OnClick();
}

void Switch::ValueChanged(bool value) {
  if (mValueChangedAction) mValueChangedAction(value);
}

void MultiToggle::setState(int state) {
  // The cast turns a negative state into a huge number, so one comparison covers both ends.
  if (size_t(state) >= maTextForStates.size())
    throw IndexOutOfRangeError(fmt::format("the toggle has no state {}", state));
  miState = state;
  const Ref<Text> label = button->sceneObject().GetInChildren<Text>();
  label->setText(maTextForStates[size_t(state)]);
}

void MultiToggle::ValueChanged(int value) {
  // The state is set first, so that an action that reads state() sees the new value.
  setState(value);
  if (mValueChangedAction) mValueChangedAction(value);
}

void MultiToggle::OnClick() {
  // Three texts give 0, 1, 2, 0. Without texts this asks for state 0, and setState throws before
  // an action runs.
  ValueChanged(miState + 1 < std::ssize(maTextForStates) ? miState + 1 : 0);
  Control::OnClick();
}

}  // namespace Common::inline UI::Controls
