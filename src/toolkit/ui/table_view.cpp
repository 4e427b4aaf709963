/*
 * Turns a scroll position into a run of rows and keeps the content's cells in step with it.
 * ReloadData asks the source for the heights, sizes the content and builds the first rows. After
 * that, scrolling, setScrollY and NotifyCellDimensionsChanged raise a flag, and OnLateFrame brings
 * the rows up to date. The running sums of the heights turn positions into rows and rows into
 * paddings. m_visibleCells and m_visibleRowRange describe the same unbroken run, so addRow and
 * hideRow change them together.
 */
#include "toolkit/ui/table_view.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/scene_object.h"
#include "toolkit/ui/table_view_cell.h"

namespace Common::inline UI {

using RangeExtensions::Last;

namespace {

void setPadding(LayoutElement& padding, double height) {
  padding.preferredHeight = float(height);
  // Even at zero height an active padding would get the group's spacing beside it, so it is
  // switched off.
  padding.sceneObject().SetActive(height > 0);
}

}  // namespace

int RangeExtensions::Last(RowRange range) {
  if (range.length == 0) throw InvalidOperationError("Empty range has no to()");
  return range.start + range.length - 1;
}

void TableView::OnCreate() {
  m_scrollRect = sceneObject().Require<ScrollRect>();
  m_verticalLayoutGroup = sceneObject().GetInChildren<VerticalLayoutGroup>();
  SceneObject& content = m_scrollRect->content->sceneObject();
  m_topPadding = content.AddChild("TopPadding").Add<LayoutElement>();
  m_bottomPadding = content.AddChild("Bottom").Add<LayoutElement>();
  m_reusableCellContainer = sceneObject().AddChild("ReusableCells").Add<RectTransform>();
  m_reusableCellContainer->sceneObject().SetActive(false);
}

void TableView::OnEnable() {
  // The event's own figure has too few digits for a long table.
  mScrolling = m_scrollRect->onValueChanged.Subscribe([this](Vec2) {
    // Position 1 is the top. With content of 1000, a view of 200 and a position of 0.75, this
    // gives 0.25 * 800 = 200.
    m_scrollY = float((1 - m_scrollRect->verticalNormalizedPosition()) * scrollableHeight());
    m_requiresRefresh = true;
  });
}

void TableView::OnFrame() {
  if (m_requiresReload && m_dataSource) ReloadData();
}

void TableView::OnLateFrame() {
  // Whichever of the two late steps comes first, the rows follow the scrolling in the same frame.
  m_scrollRect->Settle();
  if (std::exchange(m_requiresRefresh, false) && !isEmpty() && m_dataSource) refreshVisibleRows();
}

void TableView::ReloadData() {
  m_rowHeights.assign(size_t(std::max(requiredSource().GetNumberOfRowsForTableView(*this), 0)), 0);
  m_cumulativeRowHeights.resize(m_rowHeights.size());
  m_cleanCumulativeIndex = -1;
  if (isEmpty()) {
    m_requiresReload = true;
    return clearAllRows();
  }
  for (int row = 0; row < rowCount(); ++row) m_rowHeights[size_t(row)] = measureRow(row);
  // The sums need the heights first, and the content must be sized before rows are built, since
  // the bottom padding is worked out from its height.
  sizeContent();
  recalculateVisibleRowsFromScratch();
  m_requiresReload = false;
}

void TableView::NotifyCellDimensionsChanged(int row) {
  float& height = m_rowHeights[checked(row)];
  const float before = std::exchange(height, measureRow(row));
  // The sums from this row on are stale and are redone when next needed: if they were good up to
  // 9, a change in row 4 sets this to 3.
  m_cleanCumulativeIndex = std::min(m_cleanCumulativeIndex, row - 1);
  if (const Ref<TableViewCell> cell = GetCellAtRow(row)) sizeCell(*cell, row);
  m_scrollRect->content->setSizeDelta(m_scrollRect->content->sizeDelta() + Vec2{0, height - before});
  m_requiresRefresh = true;
}

Ref<TableViewCell> TableView::GetReusableCell(std::string_view reuseIdentifier) {
  const auto queue = m_reusableCells.find(reuseIdentifier);
  if (queue == m_reusableCells.end() || queue->second.empty()) return nullptr;
  const Ref<TableViewCell> cell = queue->second.front();
  queue->second.pop_front();
  return cell;
}

Ref<TableViewCell> TableView::GetCellAtRow(int row) const {
  const auto found = m_visibleCells.find(int(checked(row)));
  return found == m_visibleCells.end() ? nullptr : found->second;
}

void TableView::setScrollY(float value) {
  if (isEmpty()) return;
  value = Clamp(value, 0, GetScrollYForRow(rowCount() - 1, true));
  if (std::exchange(m_scrollY, value) == value) return;
  m_requiresRefresh = true;
  m_scrollRect->setVerticalNormalizedPosition(scrollableHeight() > 0 ? 1 - double{value} / scrollableHeight()
                                                                     : 1);
}

float TableView::GetScrollYForRow(int row, bool above) {
  const float height = m_rowHeights[checked(row)];
  // Rows of 50 with a spacing of 10 have the sums 50, 110 and 170. Row 1 then gives 110 for its
  // bottom, and 110 - 60 = 50 for `above`, where its spacing begins.
  return float(getCumulativeRowHeight(row) - (above ? height : 0));
}

size_t TableView::checked(int row) const {
  if (row < 0 || row >= rowCount()) throw IndexOutOfRangeError(fmt::format("the table has no row {}", row));
  return size_t(row);
}

ITableViewDataSource& TableView::requiredSource() const {
  return dynamic_cast<ITableViewDataSource&>(*m_dataSource);
}

double TableView::getCumulativeRowHeight(int row) {
  while (m_cleanCumulativeIndex < row) {
    const auto next = size_t(++m_cleanCumulativeIndex);
    m_cumulativeRowHeights[next] = m_rowHeights[next] + (next > 0 ? m_cumulativeRowHeights[next - 1] : 0);
  }
  return row < 0 ? 0 : m_cumulativeRowHeights[size_t(row)];
}

// A binary search for the first row whose bottom edge is at or beyond y, or endRow if none is.
// With the sums 50, 110 and 170, y = 110 gives row 1 and y = 111 gives row 2.
int TableView::findIndexOfRowAtY(float y, int startRow, int endRow) {
  while (startRow < endRow) {
    const int middle = startRow + (endRow - startRow) / 2;
    if (getCumulativeRowHeight(middle) < y) {
      startRow = middle + 1;
    } else {
      endRow = middle;
    }
  }
  return startRow;
}

// Call it only for a table with rows: the result has a length of at least 1.
RowRange TableView::calculateCurrentVisibleRowRange() {
  const int first = findIndexOfRowAtY(m_scrollY);
  return {first, findIndexOfRowAtY(m_scrollY + rectTransform().height(), first, rowCount() - 1) - first + 1};
}

// Going from rows 3 to 8 to rows 5 to 10 hides 3 and 4, then adds 9 and 10. Hiding comes first so
// that the parked cells can be used again. `built` is a reference, so the loops see each change.
void TableView::refreshVisibleRows() {
  const RowRange wanted = calculateCurrentVisibleRowRange();
  const RowRange& built = m_visibleRowRange;
  if (built.length == 0 || Last(built) < wanted.start || Last(wanted) < built.start) {
    return recalculateVisibleRowsFromScratch();
  }
  while (built.start < wanted.start) hideRow(false);
  while (Last(built) > Last(wanted)) hideRow(true);
  while (built.start > wanted.start) addRow(built.start - 1, false);
  while (Last(built) < Last(wanted)) addRow(Last(built) + 1, true);
  updatePaddingElements();
}

void TableView::recalculateVisibleRowsFromScratch() {
  clearAllRows();
  setInitialVisibleRows();
}

void TableView::setInitialVisibleRows() {
  const RowRange wanted = calculateCurrentVisibleRowRange();
  for (int row = wanted.start; row <= Last(wanted); ++row) addRow(row, true);
  updatePaddingElements();
}

void TableView::clearAllRows() {
  while (m_visibleRowRange.length > 0) hideRow(false);
  // Hiding from the front leaves start just past the last row, so it is reset.
  m_visibleRowRange = {};
}

void TableView::addRow(int row, bool atEnd) {
  TableViewCell& cell = requiredSource().GetCellForRowInTableView(*this, row);
  Transform& content = m_scrollRect->content->transform();
  cell.transform().SetParent(&content);
  // The new child is already counted: with two rows shown childCount is now 5, and index 3 puts it
  // just before the bottom padding. Index 1 is just after the top one.
  cell.transform().SetSiblingIndex(atEnd ? content.childCount() - 2 : 1);
  sizeCell(cell, row);
  m_visibleCells[row] = cell;
  m_visibleRowRange = {m_visibleCells.begin()->first, int(m_visibleCells.size())};
  onCellVisibilityChanged.Invoke(row, true);
}

void TableView::hideRow(bool last) {
  const int row = last ? Last(m_visibleRowRange) : m_visibleRowRange.start++;
  --m_visibleRowRange.length;
  if (const Ref<TableViewCell> cell = m_visibleCells.extract(row).mapped()) storeCellForReuse(*cell);
  onCellVisibilityChanged.Invoke(row, false);
}

void TableView::storeCellForReuse(TableViewCell& cell) {
  // Even one that is destroyed leaves the content at once, or it would push the rows down for a frame.
  cell.transform().SetParent(&m_reusableCellContainer->transform());
  if (cell.reuseIdentifier.empty()) return Destroy(cell.sceneObject());
  m_reusableCells[cell.reuseIdentifier].emplace_back(cell);
}

void TableView::sizeCell(TableViewCell& cell, int row) const {
  // The layout group adds the spacing itself, so it is taken out here.
  cell.sceneObject().GetOrAdd<LayoutElement>().preferredHeight =
      m_rowHeights[size_t(row)] - spacingAbove(row);
}

void TableView::sizeContent() {
  RectTransform& content = *m_scrollRect->content;
  content.setSizeDelta({content.sizeDelta().x, getCumulativeRowHeight(rowCount() - 1)});
}

void TableView::updatePaddingElements() {
  setPadding(*m_topPadding, getCumulativeRowHeight(m_visibleRowRange.start - 1));
  // One spacing comes off because the group puts it between the last cell and the padding. With
  // the sums 50, 110 and 170 and only row 1 shown, 170 - 110 - 10 = 50 is left. After the table's
  // last row the result is not positive, and setPadding switches the padding off.
  setPadding(*m_bottomPadding, m_scrollRect->content->height() -
                                   getCumulativeRowHeight(Last(m_visibleRowRange)) -
                                   m_verticalLayoutGroup->spacing);
}

}  // namespace Common::inline UI
