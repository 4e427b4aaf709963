#include "content/settings_template.h"

#include "content/composition.h"
#include "content/symbols.h"
#include "foundation/platform/platform.h"
#include "game/ui/settings_view_controller.h"

namespace Zorvane::Content {
namespace {

using namespace Theme;
using Settings = SettingsViewController;

constexpr float kfPanelWidth = 320;
// Room for three buttons, the two gaps between them and a margin at either end: 144 + 16 + 32 =
// 192. Another button in addActions needs another term here.
constexpr float kfPanelHeight = 3 * kfTouchTarget + 2 * kfGap + 2 * kfMargin;
constexpr float kfCaptionHeight = 20;

RectTransform& addName(Node sheet, Settings& settings) {
  HorizontalLayoutGroup& row = AddRow(sheet, kfMargin);
  AddIcon(row, Symbols::Atom, 56, kAccent);
  settings.zorvaneText = AddLabel(row, {40, FontStyle::Bold, kInk});
  return row.rectTransform();
}

RectTransform& addActions(Node sheet, Settings& settings) {
  Image& panel = AddPanel(sheet, "Actions");
  MakeColumn(panel, kfGap, kfMargin).childAlignment = Anchor::MiddleCenter;
  // Creates a button without wording and hands its text back through label, so that the controller
  // can fill it in.
  const auto add = [&](std::string name, Ref<Text>& label, Action action) -> RayButton& {
    RayButton& button = AddRayButton(panel, std::move(name), {}, std::move(action));
    label = button.sceneObject().GetInChildren<Text>();
    return button;
  };
  // This handler is passed as it is, while the two below are bound to this controller.
  add("ReplayTutorialButton", settings.replayTutorialText, Settings::ReplayTutorialButtonPressed);
  settings.resetElementsButton = add("ResetElementsButton", settings.resetElementsText,
                                     Calling(settings, &Settings::ResetElementsButtonPressed));
  settings.discoverAllButton = add("DiscoverAllButton", settings.discoverAllText,
                                   Calling(settings, &Settings::DiscoverAllButtonPressed));
  return panel.rectTransform();
}

RectTransform& addAdvertisement(Node sheet, Settings& settings) {
  constexpr Color kcNebula = Color::FromHex(0x33236E), kcLitNebula = Color::FromHex(0x46329A);
  RayButton& button = AddRayButton(sheet, "VelmoraButton", {}, Settings::VelmoraAdPressed);
  Image& face = button.sceneObject().Require<Image>();
  face.cornerRadius = kfPanelRadius;
  face.bottomTint = {0.4f, 0.55f, 0.6f, 1};
  face.setColor(kcNebula);
  button.setHighlightedColor(kcLitNebula);

  // Fetched before the other labels are added, so the search cannot return one of those instead.
  settings.velmoraAdHeaderText = button.sceneObject().GetInChildren<Text>();
  Dock(settings.velmoraAdHeaderText, Side::Top, 28, kfMargin);
  HorizontalLayoutGroup& name = AddRow(button, kfMargin);
  AddIcon(name, Symbols::RingedPlanet, 72, kWarning);
  settings.velmoraText = AddLabel(name, kTitle);
  settings.velmoraAdFooterText = AddLabel(button, kCaption);
  Dock(settings.velmoraAdFooterText, Side::Bottom, 28, kfMargin);
  return face.rectTransform();
}

// The layout of the sheet. It works in fixed units, and the scale then adapts the result to the
// screen.
struct Pieces {
  Ref<RectTransform> sheet, name, actions, advertisement, copyright;

  Padding operator()(const Shape& shape) const {
    const float gap = shape.isWide ? 1.5f * kfGap : 3 * kfGap;
    const float nameHeight = 64;
    const Vec2 panel{kfPanelWidth, kfPanelHeight};
    const Vec2 panels =
        shape.isWide ? Vec2{2 * panel.x + kfMargin, panel.y} : Vec2{panel.x, 2 * panel.y + kfMargin};
    // A wide sheet is 656 by 192 + 84 + 24 = 300 units; an upright one is 320 by 400 + 84 + 48 =
    // 532.
    const Vec2 size = panels + Vec2{0, nameHeight + kfCaptionHeight + 2 * gap};

    Place(sheet, Anchor::MiddleCenter, {}, size);
    sheet->transform().setLocalScale(ScaleToFit(size + 2 * kfGap, shape.size - Vec2{2 * kfGap, 0}, 1.15f));
    Dock(name, Side::Top, nameHeight);
    // The panels hang from opposite corners, so one pair of lines serves both shapes. On a wide
    // sheet they stand side by side. On an upright one the actions end 64 + 24 + 192 = 280 below
    // the top and the advertisement starts at 532 - 44 - 192 = 296, which leaves the margin of 16.
    Place(actions, Anchor::UpperLeft, {0, -nameHeight - gap}, panel);
    Place(advertisement, Anchor::LowerRight, {0, kfCaptionHeight + gap}, panel);
    Dock(copyright, Side::Bottom, kfCaptionHeight);
    return {};
  }
};

void assembleSettings(SceneObject& root) {
  Stretch(root);
  auto& settings = root.Add<Settings>();
  using enum Transitions::Types;
  AddTransitions(root, Platform::isVR() ? Fade : Fade | Slide);

  RectTransform& sheet = AddRect(root, "Sheet");
  settings.copyrightText = AddLabel(sheet, kCaption);
  // Braced initialisers run from left to right, so the name, the actions and the advertisement are
  // created in that order. It must also match the order of the fields, which all have one type.
  root.Add<Composition>(Pieces{sheet, addName(sheet, settings), addActions(sheet, settings),
                               addAdvertisement(sheet, settings), settings.copyrightText->rectTransform()});
}

}  // namespace

Template SettingsTemplate() { return {"SettingsScreen", assembleSettings}; }

}  // namespace Zorvane::Content
