/*
 * Colours the wall's cells by discovery and presents each newly discovered element on a card that
 * flies to its cell. OnStart paints the wall and lists the new elements; if there are any, it
 * creates one card, which they all share. OnFrame then counts a timer down: a first wait, then one
 * full showing for each element, the flight filling its last part. SkipDiscovering ends the
 * sequence, whether called early or after the last card.
 */
#include "game/headset/periodic_table_screen.h"

#include "foundation/math/interpolation.h"
#include "game/ui/table_shape.h"
#include "game/ui/ui_palette.h"
#include "game/ui/wall_cell.h"
#include "simulation/elements/element_manager.h"

namespace Zorvane {
namespace {
constexpr float kfFirstCardDelay = 1;
}  // namespace

void PeriodicTableScreen::OnStart() {
  SceneObject* wall = SceneObject::Find("PToE");
  if (!wall) return;
  ptoe = wall->transform();
  // The wall may have fewer children than there are elements, so the smaller count is the limit.
  for (int number = 1; number <= std::min(ptoe->childCount(), TableShape::kiElementCount); ++number) {
    Element& element = ElementManager::GetElementWithAtomicNumber(number);
    paint(element, element.isDiscovered() ? 0 : 1);
    if (!element.isNewlyDiscovered()) continue;
    maNewlyDiscovered.push_back(number);
    Log::Info("[LR] adding newly discovered element {}", Zorvane::ToString(element.name()));
    // The list now holds the number, and clearing the mark keeps a later visit from presenting the
    // element again.
    element.setIsNewlyDiscovered(false);
  }
  if (maNewlyDiscovered.empty()) return;

  mDiscoveryCanvas = Ref<SceneObject>(SceneObject::Find("DiscoveryCanvas"))->transform();
  mNewlyDiscoveredElementButton = Instantiate<ElementButton>(elementButtonPrefab, mDiscoveryCanvas.get());
  mNewlyDiscoveredElementButton->sceneObject().SetActive(false);
  audioSource->clip = discoverClip;
  mfDiscoverTimer = kfFirstCardDelay;
  meState = State::WaitToDiscover;
}

void PeriodicTableScreen::paint(const Element& element, float faintness) const {
  const auto cell = WallCell::Of(ptoe, element.atomicNumber());
  if (!cell) return;
  const Color faint = UIPalette::GetElementCategoryColor(Categories::Unknown).WithAlpha(mNotDiscoveredAlpha);
  // A faintness of 0 gives the category's own colour, 1 the faint one, and values between blend
  // the two.
  const Color colour = Lerp(UIPalette::GetElementCategoryColor(element.category()), faint, faintness);
  WallCell::Light(cell->material, colour);
  cell->labelMaterial.setColor(colour);
}

void PeriodicTableScreen::OnFrame() {
  // Comes before the check for Idle, so the new cells go on pulsing after the last card.
  for (const int number : maNewlyDiscovered) {
    paint(ElementManager::GetElementWithAtomicNumber(number), WallCell::pulse());
  }
  if (meState == State::Idle) return;

  mfDiscoverTimer -= Time::deltaTime();
  if (mfDiscoverTimer >= 0) {
    if (meState == State::ShowingNewlyDiscovered && mfDiscoverTimer < kfDiscoverFlyTime) flyCard();
    return;
  }
  // The index moves on only after a card has been shown, so the first wait leads to entry 0. With
  // two entries it goes 0, 1, and on reaching 2 the sequence ends.
  if (meState == State::ShowingNewlyDiscovered && ++miCurrent == maNewlyDiscovered.size()) {
    return SkipDiscovering();
  }
  NextDiscover();
  meState = State::ShowingNewlyDiscovered;
  mNewlyDiscoveredElementButton->sceneObject().SetActive(true);
}

void PeriodicTableScreen::NextDiscover() {
  const int number = maNewlyDiscovered.at(miCurrent);
  mNewlyDiscoveredElementButton->setElement(ElementManager::GetElementWithAtomicNumber(number));
  mfDiscoverTimer = kfDiscoverTime;
  // Children count from 0 and elements from 1, so the cells must stand in atomic order under the
  // wall.
  mTargetPos = ptoe->Child(number - 1);
  // Dropping the height from the direction keeps the card upright as it turns.
  mTargetRot = LookRotation((mTargetPos->position() - mDiscoveryCanvas->position()) * Vec3{1, 0, 1});
  // The same card is used again, so it must return from the previous cell to the canvas.
  mNewlyDiscoveredElementButton->transform().setLocalPosition({});
  mNewlyDiscoveredElementButton->transform().setLocalRotation({});
  audioSource->Play();
}

void PeriodicTableScreen::flyCard() {
  // The timer runs down, so this turns it into progress: with half the flight time left, 1 - 0.5 =
  // 0.5 goes into the easing.
  const float eased = Interpolation::EaseInOutExp(1 - mfDiscoverTimer / kfDiscoverFlyTime, 3);
  Transform& card = mNewlyDiscoveredElementButton->transform();
  card.setPosition(Lerp(mDiscoveryCanvas->position(), mTargetPos->position(), eased));
  card.setRotation(Lerp(mDiscoveryCanvas->rotation(), mTargetRot, eased));
}

void PeriodicTableScreen::SkipDiscovering() {
  // The card exists only if something new was found.
  if (mNewlyDiscoveredElementButton) mNewlyDiscoveredElementButton->sceneObject().SetActive(false);
  meState = State::Idle;
}

void PeriodicTableScreen::GetPeriodicTableCoord(int i, int& x, int& y) {
  // A number outside the table leaves x and y untouched, so the caller must give them values
  // beforehand.
  if (i < 1 || i > TableShape::kiElementCount) return;
  x = TableShape::PlaceOf(i).column;
  y = TableShape::PlaceOf(i).row;
}

}  // namespace Zorvane
