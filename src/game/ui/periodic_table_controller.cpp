/*
 * Fills the periodic-table screen with cells in a spreading wave and keeps the grid fitted to its
 * parent's rectangle. The constructor only records the place of each element; the cells themselves
 * are created by wave(), which Present starts and which asks addNextCell for them frame by frame.
 * layOut runs at the start and in each frame, and the step it stores in mfGridStep places existing
 * cells and newly added ones alike.
 */
#include "game/ui/periodic_table_controller.h"

#include <algorithm>

#include "foundation/platform/platform.h"
#include "game/tutorial/tutorial_manager_base.h"
#include "game/ui/localised.h"
#include "game/ui/ui_palette.h"
#include "simulation/elements/element_manager.h"
#include "toolkit/ui/screen_rotation_manager.h"

namespace Zorvane {

using TableShape::COLUMNS;
using TableShape::ROWS;

void KeyController::SetCategory(Categories category) {
  image->setColor(UIPalette::GetElementCategoryColor(category));
  text->setText(Category::GetName(category));
}

Element& TableButtonController::element() const {
  return ElementManager::GetElementWithAtomicNumber(miAtomicNumber);
}

void TableButtonController::Initialise(const Template& cell, Transform& parent) {
  mButton = Instantiate<PeriodicTableButton>(cell, &parent);
  mButton->SetAsElement(element());
}

void TableButtonController::PositionButton(float step) {
  auto& rect = mButton->sceneObject().Require<RectTransform>();
  // The half step puts the centred pivot in the middle of the square, and the minus turns rows
  // counted downwards into a y that grows upwards. With a step of 50, column 2 and row 1 land at
  // (126, -75).
  rect.setAnchoredPosition({(float(x()) + 0.5f) * step + 1, -(float(y()) + 0.5f) * step});
  // Leaves GAP between neighbours: a step of 54 and a template 100 wide give a scale of 0.5.
  mButton->setBaseScale((step - GAP) / rect.width());
  mButton->setDisplayExtraInfo(step > DETAIL_SIZE_THRESHOLD);
}

PeriodicTableController::PeriodicTableController() {
  for (int number = 1; number <= TableShape::kiElementCount; ++number) maElementGrid.emplace_back(number);
}

void PeriodicTableController::OnStart() {
  titleText->setText(Localised("Periodic Table of the Elements"));
  for (int category = 0; category <= int(Categories::PostTransitionMetals); ++category) {
    Instantiate<KeyController>(keyPrefab, &keyRectTransform->transform()).SetCategory(Categories(category));
  }
  mPanel = centeredPanel->Require<RectTransform>();
  layOut();
}

void PeriodicTableController::OnFrame() {
  layOut();
  const bool inTutorial = TutorialManagerBase::isActive();
  const bool hasRoomForLegend = !inTutorial && !ScreenRotationManager::currentOrientationIsLandscape();
  titleText->sceneObject().SetActive(!inTutorial);
  // In VR the legend stays even during the tutorial; elsewhere it needs portrait and no tutorial.
  keyRectTransform->sceneObject().SetActive(Platform::isVR() || hasRoomForLegend);
}

// A turn or a resize can come at any moment, so the cells follow the room they have.
void PeriodicTableController::layOut() {
  const Vec2 grid{COLUMNS, ROWS};
  const Vec2 fit = Ref<RectTransform>(mPanel->parentRect())->size() / grid;
  // The smaller fit keeps the squares whole in both directions: a parent of 900 by 600 gives
  // min(50, 60) = 50.
  const float step = std::max(0.0f, std::min(fit.x, fit.y));
  if (std::exchange(mfGridStep, step) == step) return;
  mPanel->SetSize(grid * step);
  for (TableButtonController& cell : maElementGrid) {
    if (cell.isInitialised()) cell.PositionButton(step);
  }
}

void PeriodicTableController::Present(Action hasPresentedAction) {
  StartRoutine(wave());
  ViewController::Present(std::move(hasPresentedAction));
}

Routine PeriodicTableController::wave() {
  for (const float mu : Ramp::RealTime(ACTIVATION_INDEX_DELAY)) {
    if (mu < 1) co_await NextFrame{};
  }
  // Each row starts a frame after the one above, and gains more cells with each frame.
  for (int reach = 0; reach <= COLUMNS; ++reach) {
    for (int row = 0; row < reach; ++row) {
      // Rows run up to 17 here but the grid ends at row 9, so the clamp spends the surplus passes
      // on the bottom row.
      for (int column = 0; column < reach; ++column) addNextCell(std::min(row, ROWS - 1), column);
    }
    co_await NextFrame{};
  }
}

void PeriodicTableController::addNextCell(int row, int fromColumn) {
  // Within a row, the atomic numbers rise from left to right.
  const auto next = std::ranges::find_if(maElementGrid, [&](const TableButtonController& cell) {
    // Skipping finished cells lets repeated calls move on: in row 0, the first call creates
    // hydrogen and the second goes straight to helium in column 17.
    return cell.y() == row && cell.x() >= fromColumn && !cell.isInitialised();
  });
  if (next == maElementGrid.end()) return;
  next->Initialise(buttonPrefab, centeredPanel->transform());
  // Placed at once, because layOut returns early while the step is unchanged and would not reach
  // the new cell.
  next->PositionButton(mfGridStep);
}

}  // namespace Zorvane
