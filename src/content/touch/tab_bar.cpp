/*
 * Builds the tab bar along the bottom of the touch screen. Each tab gets a glow, an arrow, a label
 * and an icon button, and is stored in the bar under its state's index; a composition then spaces
 * the stored tabs evenly about the middle.
 */
#include "game/ui/tab_bar.h"

#include "content/symbols.h"
#include "content/touch/screens.h"

namespace Zorvane::Content {
namespace {

using namespace Theme;

constexpr float kfWidestTab = 160;

Image& addArrow(Node tab) {
  // The tab swings its arrow up and down through 80 units. Turned and scaled, it nudges at the icon from the
  // side, and stays off whatever is above the bar.
  constexpr float kfScale = 0.2f;
  // The icon is 26 high and starts 6 below the top, so its middle is at -19, level with the arrow.
  RectTransform& swing = Place(tab->AddChild("Swing"), Anchor::UpperCenter, {-36, -19}, {});
  swing.transform().setLocalRotation(AngleAxis(90, kvForward));
  swing.transform().setLocalScale(kfScale);
  // Divided by the scale, so that the arrow still shows at 24 units; its swing of 80 shrinks to
  // 16.
  return AddIcon(swing, Symbols::ArrowDown, 24 / kfScale, kWarning);
}

void addTab(TabBar& bar, std::string name, StateTypes state, std::string_view labelKey, Icon icon) {
  SceneObject& object = bar.sceneObject().AddChild(std::move(name));
  MakeTouchArea(object);
  auto& tab = object.Add<TabBarButton>();
  tab.stateType = state;
  tab.highlightGlow = AddGlow(object, kPrimaryButton.WithAlpha(0.18f), kfGap);
  tab.highlightArrow = addArrow(object);
  tab.setHighlighted(false);
  tab.text = AddLabel(object, {kCaption.size, FontStyle::SemiBold, kInk}, labelKey);
  Dock(tab.text, Side::Bottom, 18, 4);

  auto& button = object.Add<Button>();
  button.targetGraphic = AddIcon(object, icon, 26, Colors::White);
  Place(button.targetGraphic, Anchor::UpperCenter, {0, -6}, Vec2{26});
  button.colors.highlightedColor = kInk;
  button.colors.pressedColor = kAccent;
  // The capture refers to the component itself, which sits on the same object as the button.
  button.onClick.Add([&tab] { tab.OnPressed(); });
  bar.tabBarButtons[size_t(state)] = tab;
}

}  // namespace

TabBar& AddTabBar(Node parent) {
  Image& ground = AddImage(parent, "TabBar", kGround.WithAlpha(0.92f));
  ground.raycastTarget = true;
  Dock(ground, Side::Bottom, kfTabBarHeight);
  Image& edge = AddImage(ground, "Edge", kHairline);
  Dock(edge, Side::Top, kfHairline);

  auto& bar = ground.sceneObject().Add<TabBar>();
  addTab(bar, "BuildTab", StateTypes::Build, "Build", Symbols::Atom);
  addTab(bar, "PeriodicTableTab", StateTypes::PeriodicTable, "Periodic Table", Symbols::Table);
  addTab(bar, "SettingsTab", StateTypes::Settings, "Settings", Symbols::Gear);
  bar.sceneObject().Add<Composition>([bar = Ref{bar}](const Shape& shape) {
    const float width = std::min(kfWidestTab, shape.size.x / 3);
    // The place advances only for a filled slot, so an empty one leaves no hole. On a screen 390
    // wide, the three tabs are 130 wide and centred at -130, 0 and 130.
    for (float place = -1; const Ref<TabBarButton>& tab : bar->tabBarButtons) {
      if (tab) Place(tab, Anchor::MiddleCenter, {width * place++, 0}, {width, kfTabBarHeight});
    }
    // Nothing is reported here, because ViewFitting adds the bar's height itself.
    return Padding{};
  });
  return bar;
}

}  // namespace Zorvane::Content
