/*
 * Lays out equal ring segments around a centre, one for each entry of the menu data, and animates
 * them by highlight and press. The settings are stored first, and the start turns them into child
 * buttons that share one ToggleCollection. Each frame a button derives its colour, material and
 * scale from its highlight, while the controller shows the highlighted button's name as the view's
 * title. A click fires the button's event at once and then flashes the segment, and the finishing
 * action runs when the flash ends.
 */
#include "toolkit/ui/radial_menu_controller.h"

#include <algorithm>

#include "engine/core/ramp.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "toolkit/meshes/ring_mesh.h"
#include "toolkit/ui/view_controller.h"

namespace Common::inline UI {
namespace {

using MenuButtonController = RadialMenuController::MenuButtonController;

// Added to each start angle: with x as -cos and y as sin, 90 degrees points up and larger angles
// run clockwise.
constexpr float kfTopAngle = 90;
// Both edges of a segment, however many buttons share the circle.
constexpr int kiFewestSpokes = 2;
// Keeps an icon clear of a segment that writes depth; a fraction of the icon's size.
constexpr float kfIconLift = 0.01f;
constexpr Color kToggledOnColor = Color::FromBytes(22, 127, 251);
constexpr Color kIdleColor = Colors::White.WithAlpha(0.5f);

}  // namespace

void RadialMenuController::Initialise(std::vector<MenuButtonData> menuButtons, Range radii,
                                      float unselectedSizeFraction, float iconSizeFraction, bool rotateIcons,
                                      MaterialPtr material, MaterialPtr materialHighlighted) {
  // Even an empty list fills the optional, so OnStart throws only if this was never called, not
  // for a menu without buttons.
  maMenuButtonData = std::move(menuButtons);
  mRadii = radii;
  mfUnselectedSizeFraction = unselectedSizeFraction;
  mfIconSizeFraction = iconSizeFraction;
  mbRotateIcons = rotateIcons;
  mMaterial = std::move(material);
  mMaterialHighlighted = std::move(materialHighlighted);
}

void RadialMenuController::OnStart() {
  if (!maMenuButtonData) {
    throw ArgumentNullError(
        "RadialMenu: maMenuButtonData is null. Initialise() must be called before Start() is executed");
  }
  sceneObject().GetOrAdd<RectTransform>().SetSize(Vec2{mRadii.end()});
  drawIconsOverSegments();
  mToggleCollection = std::make_shared<ToggleCollection>();
  for (const MenuButtonData& data : *maMenuButtonData) {
    // The count of buttons built so far is the next one's index, so miActiveIndex follows the
    // order of the data and its default of -1 matches none.
    const int index = int(maRaySelectables.size());
    auto& button = sceneObject().AddChild(data.textKey()).Add<MenuButtonController>();
    button.Initialise(data, index, int(maMenuButtonData->size()), mToggleCollection, index == miActiveIndex,
                      mRadii, mfUnselectedSizeFraction, mfIconSizeFraction, mbRotateIcons, mMaterial,
                      mMaterialHighlighted, mPressedAnimationFinishedAction);
    maRaySelectables.emplace_back(button);
  }
}

// Sorting by distance cannot tell things in one plane apart.
void RadialMenuController::drawIconsOverSegments() const {
  Canvas* canvas = sceneObject().GetInParents<Canvas>();
  for (const MaterialPtr& material : {mMaterial, mMaterialHighlighted}) {
    if (canvas && material)
      canvas->queue = std::max(canvas->queue, material->queue + 1 - canvas->sortingOrder);
  }
}

void RadialMenuController::OnLateFrame() {
  // The first highlighted button in menu order wins; the test of the reference skips buttons that
  // no longer exist.
  const auto first = std::ranges::find_if(
      maRaySelectables, [](const auto& button) { return button && button->isHighlighted(); });
  mHighlightedButton = first == maRaySelectables.end() ? nullptr : *first;

  const ViewController* view = sceneObject().Get<ViewController>();
  if (!view || !view->titleText) return;
  if (mHighlightedButton) view->titleText->setText(mHighlightedButton->name());
  // With nothing highlighted the title keeps its last text and is only hidden.
  view->titleText->setEnabled(buttonIsHighlighted());
}

void MenuButtonController::Initialise(const MenuButtonData& data, int index, int count,
                                      std::shared_ptr<ToggleCollection> toggleCollection, bool isToggledOn,
                                      Range radii, float unHighlightedScale, float iconSizeFraction,
                                      bool rotateIcon, MaterialPtr material, MaterialPtr materialHighlighted,
                                      Action pressedAnimationFinishedAction) {
  mPressed.Add(data.pressEvent());
  // The event is a member, so the pointer stays valid as long as the button. Without an action the
  // base gets null: a click then invokes nothing and does not move the toggle, though the segment
  // still flashes.
  RaySelectable::Initialise(std::move(toggleCollection), isToggledOn,
                            data.pressEvent() ? &mPressed : nullptr);
  mPressedAnimationFinishedAction = std::move(pressedAnimationFinishedAction);
  mfUnHighlightedScale = unHighlightedScale;
  mMaterial = std::move(material);
  mMaterialHighlighted = std::move(materialHighlighted);

  // The button sits in the middle of its segment, so that it grows about that point.
  const int wholeDegrees = 360 / count;
  const auto sweep = float(wholeDegrees);
  const float start = float(index) * sweep + kfTopAngle;
  const float middle = start + sweep / 2;
  // For the first of 4 buttons the segment runs from 90 to 180 degrees with its middle at 135,
  // which gives (0.71, 0.71) times the middle radius, to the upper right.
  const Vec3 position =
      Vec3{-std::cos(middle * kfDegToRad), std::sin(middle * kfDegToRad), 0} * radii.GetValue(0.5f);
  transform().setLocalPosition(position);
  transform().setLocalScale(unHighlightedScale);

  // The negated position cancels the button's own offset, so at full scale the ring's centre falls
  // on the menu's centre.
  mMeshRenderer = buildRingObject(-position, radii, CIRCLE_SEGMENTS_RENDERABLE / count, start, sweep)
                      .Add<MeshRenderer>(mMaterial);
  // Rays hit a coarser mesh than the one drawn: 4 buttons get 32 steps each to draw and 4 to hit.
  // With 10 buttons 16 / 10 gives 1, which buildRingObject raises to kiFewestSpokes.
  SceneObject& forRays = buildRingObject(-position, radii, CIRCLE_SEGMENTS_COLLISION / count, start, sweep);
  forRays.Add<MeshCollider>(forRays.Require<MeshFilter>().sharedMesh());
  // A square with 0.707 of the ring's width as its side has that width as its diagonal: a width of
  // 2 gives a side of 1.41. The base must be initialised by now, because the icon's first colour
  // depends on the toggled member.
  createIcon(data.icon(), radii.length() * HALF_PYTHAGORAS_CONSTANT * iconSizeFraction, rotateIcon, -middle);
}

SceneObject& MenuButtonController::buildRingObject(Vec3 localPosition, Range radii, int segments,
                                                   float startAngle, float sweepAngle) {
  SceneObject& object = sceneObject().AddChild("Radial Mesh");
  object.transform().setLocalPosition(localPosition);
  const Meshes::RingMesh ring(radii.start(), radii.end(), std::max(segments, kiFewestSpokes), false,
                              Meshes::MeshAxis::NegativeZ, Colors::White, Colors::White, startAngle,
                              sweepAngle);
  object.Add<MeshFilter>(ring.mesh());
  return object;
}

void MenuButtonController::createIcon(Icon icon, float size, bool rotate, float angle) {
  mIcon = sceneObject().AddChild("Icon").Add<Image>(iconColor());
  mIcon->icon = icon;
  mIcon->rectTransform().SetSize(Vec2{size});
  mIcon->transform().setLocalPosition(-kvForward * size * kfIconLift);
  if (rotate) mIcon->transform().setLocalRotation(Euler(0, 0, angle));
}

Color MenuButtonController::iconColor() const {
  // Highlight comes first: a button toggled on by a press keeps the highlight it had, and so stays
  // white.
  if (mbIsHighlighted) return Colors::White;
  return mToggleCollection && mToggleCollection->selectableToggledOn().get() == this ? kToggledOnColor
                                                                                     : kIdleColor;
}

void MenuButtonController::OnFrame() {
  mIcon->setColor(iconColor());
  mMeshRenderer->setSharedMaterial(mbIsHighlighted ? mMaterialHighlighted : mMaterial);

  const double now = Time::preciseUnscaledTime();
  // Time is measured from the last change of highlight, in either direction.
  if (mbIsHighlighted != std::exchange(mbWasHighlighted, mbIsHighlighted)) mfHighlightedStartTime = now;
  // At an unhighlighted scale of 0.8, a button highlighted for 0.05 s has mu 0.5 and scale 0.9.
  // The start time begins at minus the duration, so mu is already 1 or more for a new button and
  // it appears at rest.
  const float mu = float(now - mfHighlightedStartTime) / HIGHLIGHTED_SCALE_DURATION;
  transform().setLocalScale(Lerp(mfUnHighlightedScale, 1, mbIsHighlighted ? mu : 1 - mu));
}

void MenuButtonController::OnClickEvent() {
  // The base tests this flag too, but its early return could not keep the flash below from
  // starting again.
  if (mbHasBeenClicked) return;
  RaySelectable::OnClickEvent();
  StartRoutine(flash());
}

Routine MenuButtonController::flash() {
  for (const float mu : Ramp::RealTime(PRESSED_ANIMATION_DURATION)) {
    // Leaves before drawing, since Repeat would wrap the final 3 to 0 and light the segment once
    // more.
    if (mu >= 1) break;
    // Each third of the animation is lit for its first half: mu 0.1 gives 0.3, lit, and mu 0.25
    // gives 0.75, plain. OnFrame writes the material as well, so the flash shows only where this
    // write comes later.
    mMeshRenderer->setSharedMaterial(Repeat(mu * FLASH_COUNT, 1) < 0.5f ? mMaterialHighlighted : mMaterial);
    co_await NextFrame{};
  }
  if (mPressedAnimationFinishedAction) mPressedAnimationFinishedAction();
}

}  // namespace Common::inline UI
