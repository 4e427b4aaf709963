/*
 * Builds the ring menu as a Template, a name paired with assembleMenu, which fills in the object
 * it is handed. assembleMenu turns that object into a world canvas, adds a RadialMenu and sets its
 * buttons, sizes, materials and title. The icons made here are functions of a point, joined with
 * min, and go into the button table beside ready-made symbols.
 */
#include "content/headset/radial_menu_template.h"

#include "content/symbols.h"
#include "content/widgets.h"
#include "game/ui/radial_menu.h"
#include "game/ui/ui_manager_vr.h"

namespace Zorvane::Content {
namespace {

constexpr Range kRadii{80, 180};

// Two particles that meet head on.
float collisionIcon(Vec2 point) {
  // Folding x mirrors the drawing, so one disc at 0.36 also gives the one at -0.36. Where both
  // axes are folded, one slanting stroke gives four.
  const Vec2 half{std::abs(point.x), point.y};
  return std::min({Icons::Disc(half, {0.36f, 0}, 0.28f), Icons::Line(half, {0.78f, 0}, {0.95f, 0}, 0.12f),
                   Icons::Line(glm::abs(point), {0, 0.45f}, {0, 0.85f}, 0.12f),
                   Icons::Line(glm::abs(point), {0.28f, 0.5f}, {0.45f, 0.72f}, 0.12f)});
}

// Water.
float moleculeIcon(Vec2 point) {
  const Vec2 half{std::abs(point.x), point.y};
  constexpr Vec2 kvOxygen{0, 0.3f}, kvHydrogen{0.68f, -0.42f};
  return std::min({Icons::Disc(half, kvOxygen, 0.42f), Icons::Disc(half, kvHydrogen, 0.27f),
                   Icons::Line(half, kvOxygen, kvHydrogen, 0.14f)});
}

MaterialPtr segmentMaterial(Color color) {
  MaterialPtr material = Material::Create("FlatColor");
  material->setColor(color);
  // Depth plays no part, so the queue, ten below Overlay, settles what the segments cover.
  material->state.depth = RenderState::Depth::Off;
  material->queue = Queue::Overlay - 10;
  return material;
}

void assembleMenu(SceneObject& root) {
  MakeWorldCanvas(root, kvForward * UIManagerVR::RADIAL_MENU_DISTANCE, {}).depthTested = false;
  AddTransitions(root, Transitions::Types::Scale);
  auto& menu = root.Add<RadialMenu>();
  menu.menuButtonData = {{"Build", Symbols::Atom, RadialMenu::ElementBuilderButtonPressed},
                         {"Atom Smasher", collisionIcon, RadialMenu::AtomSmasherButtonPressed},
                         {"Molecular Assembly", moleculeIcon, RadialMenu::MolecularAssemblyButtonPressed},
                         {"Periodic Table", Symbols::Table, RadialMenu::PeriodicTableButtonPressed},
                         {"Settings", Symbols::Gear, RadialMenu::SettingsButtonPressed}};
  menu.radii = kRadii;
  menu.unselectedSizeFraction = 0.92f;
  menu.iconSizeFraction = 0.75f;
  menu.material = segmentMaterial(Theme::kButton);
  menu.materialHighlighted = segmentMaterial(Theme::kPointedAtButton);
  menu.titleText = AddLabel(root, Theme::kHeading);
  // The box is 136 by 80. Its half diagonal, about 79, is just under the inner radius of 80, so
  // its corners stay inside the ring's hole.
  Place(menu.titleText, Anchor::MiddleCenter, {}, {1.7f * kRadii.start(), kRadii.start()});
}

}  // namespace

Template RadialMenuTemplate() { return {"Radial Menu", assembleMenu}; }

}  // namespace Zorvane::Content
