// What a table cell can carry at its end: an arrow that leads on, a switch, or a button with several states.
// Every action may be empty.
#pragma once

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "foundation/prelude.h"

namespace Common::inline UI::Controls {

class DisclosureIndicator;
class MultiToggle;
class Switch;

class Control : public Component {
 public:
  enum class Types { None = 0, DisclosureIndicator = 1, Switch = 2, MultiToggle = 3 };

  static constexpr std::string_view ssControlPrefabsPath = "Prefabs/UI/Common/Controls/";

  // Each makes a new control from its template among the resources.
  static Switch& GetSwitch();
  static DisclosureIndicator& GetDisclosureIndicator();
  static MultiToggle& GetMultiToggle();

  void SetAction(Action action) { mAction = std::move(action); }
  // Runs the action.
  virtual void OnClick();

 private:
  static inline Template sSwitchPrefab, sDisclosureIndicatorPrefab, sMultiTogglePrefab;

  Action mAction;
};

class DisclosureIndicator : public Control {
 public:
  void OnClick() override;
};

class Switch : public Control {
 public:
  bool state() const { return toggle->isOn(); }
  void setState(bool on) { toggle->setIsOn(on); }
  void SetValueChangedAction(std::function<void(bool)> action) { mValueChangedAction = std::move(action); }
  // The template has the toggle call this.
  void ValueChanged(bool value);

  Ref<Toggle> toggle;

 private:
  std::function<void(bool)> mValueChangedAction;
};

class MultiToggle : public Control {
 public:
  int state() const { return miState; }
  // Throws IndexOutOfRangeError for a state without a text.
  void setState(int state);
  void setTextForStates(std::vector<std::string> texts) { maTextForStates = std::move(texts); }
  void SetValueChangedAction(std::function<void(int)> action) { mValueChangedAction = std::move(action); }
  void ValueChanged(int value);
  // Moves on to the next state, and from the last to the first.
  void OnClick() override;

  Ref<Button> button;  // Its text shows the state.

 private:
  std::function<void(int)> mValueChangedAction;
  int miState = 0;
  std::vector<std::string> maTextForStates;
};

}  // namespace Common::inline UI::Controls
