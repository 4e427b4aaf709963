/*
 * Builds the periodic-table screen as a template. The assembler makes the title, grid and legend,
 * wires them to the controller, and hands it two further templates, one for a cell and one for a
 * legend key. It gives the screen's pieces no final size: that is left to Pieces, which a
 * Composition holds and calls with a Shape. Pieces stacks title, grid and legend in one column and
 * centres that column in the space left by the margins and the tutorial.
 */
#include "content/periodic_table_template.h"

#include "content/composition.h"
#include "foundation/platform/platform.h"
#include "game/ui/periodic_table_controller.h"
#include "toolkit/ui/touch_selector.h"

namespace Zorvane::Content {
namespace {

using namespace Theme;

// The table scales its cells, so these are proportions.
constexpr float kfCellSide = 48;
// The ground is inset by this much on every side, which leaves a rim of the cell's face showing.
constexpr float kfCellEdge = 1.6f;
constexpr Color kCellPointedAt{2.2f, 2.2f, 2.2f, 1};  // Multiplies the category colour of its edge.
constexpr Color kCellPressed{0.6f, 0.6f, 0.6f, 1};
constexpr Type kSymbol{24, FontStyle::SemiBold, kInk};
constexpr Type kFigure{7, FontStyle::Regular, kInk};

constexpr float kfTitleHeight = 36;
constexpr Vec2 kvKeySize{184, 28};
// The ten keys divide evenly by both column counts that arrangeLegend uses, 5 and 2. A number of
// colours that did not would lose a row to the integer division there.
constexpr int kiKeyCount = int(kaCategoryColors.size());

void assembleCell(SceneObject& root) {
  Place(root, Anchor::MiddleCenter, {}, Vec2{kfCellSide}).setAnchors({0, 1});
  // A cell starts fully transparent, and shows once something raises the alpha of this group.
  root.Add<CanvasGroup>().alpha = 0;
  // The cell colours the root's image; the ground dims all but its edge.
  Image& face = root.Add<Image>();
  // The outer radius is the inner one plus the rim, 5 + 1.6 = 6.6, so the rim stays equally thick
  // around the corners.
  face.cornerRadius = kfCellRadius + kfCellEdge;
  Image& ground = AddImage(root, "Ground", kSolidGlass.WithAlpha(0.86f), kfCellRadius);
  ground.bottomTint = kGlassShade;
  ground.borderWidth = kfHairline;
  ground.borderColor = kHairline.WithAlpha(0.12f);
  Stretch(ground, Padding::All(kfCellEdge));

  auto& cell = root.Add<PeriodicTableButton>();
  cell.label = AddLabel(root, kSymbol);
  cell.label->wraps = false;
  Stretch(cell.label, {3, 3, 2, 4});
  cell.atomicNumber = AddLabel(root, kFigure, {}, Anchor::UpperLeft);
  Stretch(cell.atomicNumber, {5, 5, 3, 3});
  cell.mass = AddLabel(root, kFigure, {}, Anchor::LowerCenter);
  Stretch(cell.mass, Padding::All(2.5f));
  MakePressable(root);
  // Under a finger or the mouse the cell's edge lights up, and pressed it darkens.
  if (auto* touch = root.Get<TouchSelector>()) {
    touch->colors.highlightedColor = kCellPointedAt;
    touch->colors.pressedColor = kCellPressed;
  }
}

void assembleKey(SceneObject& root) {
  constexpr float kfSwatch = 14;
  Place(root, Anchor::MiddleCenter, {}, kvKeySize);
  auto& key = root.Add<KeyController>();
  key.image = AddImage(root, "Swatch", kInk, 4);
  Place(key.image, Anchor::MiddleLeft, {}, Vec2{kfSwatch});
  key.text = AddLabel(root, kCaption, {}, Anchor::MiddleLeft);
  Stretch(key.text, {.left = kfSwatch + kfGap});
}

// Holds references rather than sizes, so that the same objects can be laid out again for another
// Shape. The first four share a type, so the order in which assembleTable fills them is not
// checked by the compiler.
struct Pieces {
  Ref<RectTransform> room, title, gridArea, gridUnits;
  Ref<GridLayoutGroup> legend;

  Padding operator()(const Shape& shape) const {
    const float margin = Platform::isVR() ? kfMargin : kfGap;
    const Padding taken = TutorialPlace::taken(shape);
    // The size is read back from the stretched room, so everything below is measured after the
    // margins and the tutorial's share have gone.
    const Vec2 size = Stretch(room, {taken.left + margin, margin, taken.top + margin, margin}).size();

    // The headset has the legend in every shape; a touch screen has it only when upright and
    // outside the tutorial.
    const bool hasLegend = Platform::isVR() || (!shape.isWide && !shape.inTutorial);
    const float gap = shape.isWide ? kfGap : 3 * kfGap;
    const Vec2 legendSize = arrangeLegend(size.x);
    const float above = shape.inTutorial ? 0 : kfTitleHeight + gap;
    const float below = hasLegend ? legendSize.y + gap : 0;
    // Takes the height that is left, or, if that is less, the height at which the full width gives
    // square cells.
    const float gridHeight =
        std::min(size.y - above - below, size.x * TableShape::ROWS / TableShape::COLUMNS);
    // Half of the unused height, applied above the title and again below the legend. With a height
    // of 600, 60 above, 96 below and a grid of 344, it is (600 - 60 - 344 - 96) / 2 = 50.
    const float top = (size.y - above - gridHeight - below) / 2;

    Place(title, Anchor::UpperCenter, {0, -top}, {size.x, kfTitleHeight});
    Place(gridArea, Anchor::UpperCenter, {0, -top - above}, {size.x, gridHeight});
    Place(legend, Anchor::LowerCenter, {0, top}, legendSize);
    // The grid counts in points however the interface is enlarged, so that big cells show their figures.
    FillAtScale(gridUnits, 1 / room->sceneObject().GetInParents<Canvas>()->scaleFactor);
    return {};
  }

  // Five columns are chosen from a width of 4.5 * 184 = 828, though they ask for 5 * 184 + 24 =
  // 944, so in between the result is cut to the width. A width of 868 gives five columns in 868
  // units. The cut applies to the height as well, which is at most 5 * 28 + 16 = 156.
  Vec2 arrangeLegend(float width) const {
    const int columns = width >= 4.5f * kvKeySize.x ? 5 : 2;
    const Vec2 padding{legend->padding.total(Axis::Horizontal), legend->padding.total(Axis::Vertical)};
    legend->columns = columns;
    return glm::min(kvKeySize * Vec2{columns, kiKeyCount / columns} + padding, width);
  }
};

void assembleTable(SceneObject& root) {
  Stretch(root);
  auto& table = root.Add<PeriodicTableController>();
  table.buttonPrefab = {"Cell", assembleCell};
  table.keyPrefab = {"Key", assembleKey};
  using enum Transitions::Types;
  AddTransitions(root, Platform::isVR() ? Fade : Fade | Slide);
  if (Platform::isVR()) MakePanel(root).setColor(kGround.WithAlpha(0.94f));

  RectTransform& room = AddRect(root, "Room");
  table.titleText = AddLabel(room, kHeading);
  RectTransform& gridArea = AddRect(room, "GridArea");
  RectTransform& gridUnits = AddRect(gridArea, "GridUnits");
  table.centeredPanel = gridUnits.sceneObject().AddChild("Grid");
  Place(table.centeredPanel, Anchor::MiddleCenter, {}, {});

  auto& legend = AddPanel(room, "Legend").sceneObject().Add<GridLayoutGroup>();
  legend.cellSize = {0, kvKeySize.y};
  legend.padding = {kfMargin, kfGap, kfGap, kfGap};
  table.keyRectTransform = legend.rectTransform();
  root.Add<Composition>(Pieces{room, table.titleText->rectTransform(), gridArea, gridUnits, legend});
}

}  // namespace

Template PeriodicTableTemplate() { return {"PeriodicTableScreen", assembleTable}; }

}  // namespace Zorvane::Content
