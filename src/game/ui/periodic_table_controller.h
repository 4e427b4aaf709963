// The periodic-table screen: 118 cells that arrive in a wave and always fit the view, and a legend.
#pragma once

#include <vector>

#include "game/ui/periodic_table_button.h"
#include "game/ui/table_shape.h"
#include "toolkit/ui/view_controller.h"

namespace Zorvane {

// One entry of the legend.
class KeyController : public Component {
 public:
  void SetCategory(Categories category);

  Ref<Text> text;
  Ref<Image> image;
};

// One element's place in the grid, and its cell once the wave has reached it.
class TableButtonController {
 public:
  static constexpr float GAP = 4;
  static constexpr float DETAIL_SIZE_THRESHOLD = 100;

  explicit TableButtonController(int atomicNumber)
      : miAtomicNumber(atomicNumber),
        miX(TableShape::PlaceOf(atomicNumber).column),
        miY(TableShape::PlaceOf(atomicNumber).row) {}

  int x() const { return miX; }
  int y() const { return miY; }
  Element& element() const;
  bool isInitialised() const { return bool(mButton); }

  // The cell's template is anchored to the top left, with its pivot in the middle.
  void Initialise(const Template& cell, Transform& parent);
  void PositionButton(float step);

 private:
  int miAtomicNumber;
  int miX, miY;  // Column and row.
  Ref<PeriodicTableButton> mButton;
};

class PeriodicTableController : public ViewController {
 public:
  static constexpr float ACTIVATION_INDEX_DELAY = 0.1f;

  PeriodicTableController();

  void OnStart() override;
  void OnFrame() override;
  void Present(Action hasPresentedAction = {}) override;

  Template buttonPrefab;
  // Holds the cells. It is sized to the largest grid that fits its parent's rectangle.
  Ref<SceneObject> centeredPanel;
  Ref<RectTransform> keyRectTransform;
  Template keyPrefab;

 private:
  void layOut();
  Routine wave();
  void addNextCell(int row, int fromColumn);

  // Each screen has its own grid: the last one's cells may still be on their way out.
  std::vector<TableButtonController> maElementGrid;
  Ref<RectTransform> mPanel;
  float mfGridStep = 0;
};

}  // namespace Zorvane
