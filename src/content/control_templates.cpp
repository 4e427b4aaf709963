/*
 * Builds the three controls and registers each by name as a resource, so that nothing is assembled
 * until a template is used. Each assembler pins its root to the middle of the parent's right edge,
 * adds the graphics, then the component that is told of presses. In the switch, the toggle's
 * listener drives both the knob and the control.
 */
#include "content/control_templates.h"

#include "content/widgets.h"
#include "engine/resources/resources.h"
#include "toolkit/ui/controls.h"

namespace Zorvane::Content {
namespace {

using namespace Controls;

constexpr Vec2 kvTrackSize{52, 30};
constexpr float kfKnobInset = 3;
constexpr float kfArrowSize = 18;
constexpr float kfMultiToggleWidth = 96;

// Taking the absolute value of y mirrors the single line across the x axis, so it draws both arms,
// which meet at x = 0.45.
float arrow(Vec2 point) {
  return Icons::Line({point.x, std::abs(point.y)}, {-0.3f, 0.75f}, {0.45f, 0}, 0.26f);
}

// The knob is a square of 30 - 2 * 3 = 24, so the same gap of 3 is left above, below and at the
// side where it rests.
void placeKnob(Node knob, bool isOn) {
  Place(knob, isOn ? Anchor::MiddleRight : Anchor::MiddleLeft, {isOn ? -kfKnobInset : kfKnobInset, 0},
        Vec2{kvTrackSize.y - 2 * kfKnobInset});
}

void assembleSwitch(SceneObject& root) {
  Place(root, Anchor::MiddleRight, {}, {kvTrackSize.x, Theme::kfTouchTarget});
  MakeTouchArea(root);
  Image& track = AddImage(root, "Track", Theme::kButton, Image::kfFullyRound);
  track.borderWidth = Theme::kfHairline;
  track.borderColor = Theme::kHairline;
  Place(track, Anchor::MiddleCenter, {}, kvTrackSize);

  auto& toggle = root.Add<Toggle>();
  toggle.graphic = AddImage(track, "On", Theme::kPointedAtButton, Image::kfFullyRound);
  const Ref knob = AddImage(track, "Knob", Theme::kSoftInk, Image::kfFullyRound);
  toggle.targetGraphic = knob;
  placeKnob(knob, false);

  const Ref control = root.Add<Switch>();
  control->toggle = toggle;
  // The knob moves before the control passes the change on, so listeners find the switch already
  // in its new position.
  toggle.onValueChanged.Add([knob, control](bool isOn) {
    placeKnob(knob, isOn);
    control->ValueChanged(isOn);
  });
}

void assembleDisclosureIndicator(SceneObject& root) {
  Place(root, Anchor::MiddleRight, {}, Vec2{kfArrowSize});
  AddIcon(root, arrow, kfArrowSize, Theme::kSoftInk);
  root.Add<DisclosureIndicator>();
}

void assembleMultiToggle(SceneObject& root) {
  Place(root, Anchor::MiddleRight, {}, {kfMultiToggleWidth, Theme::kfTouchTarget});
  auto& control = root.Add<MultiToggle>();
  control.button = AddButton(root, "Button", {}, Calling(control, &MultiToggle::OnClick));
  Stretch(control.button);
}

void add(const std::string& name, void (*assemble)(SceneObject&)) {
  // The capture by value copies the name, which may be a temporary that is gone when the template
  // is asked for.
  Resources::Register(std::string(Control::ssControlPrefabsPath) + name, [=] {
    return Template{name, assemble};
  });
}

}  // namespace

void RegisterControlTemplates() {
  add("SwitchPrefab", assembleSwitch);
  add("DisclosureIndicatorPrefab", assembleDisclosureIndicator);
  add("MultiTogglePrefab", assembleMultiToggle);
}

}  // namespace Zorvane::Content
