// A scrolling list that has cells only for the rows in view. Two paddings stand in for the other rows, and
// cells that leave the view are parked for the data source to use again. It sits on a ScrollRect whose
// content is a VerticalLayoutGroup. A row outside the table throws IndexOutOfRangeError.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/prelude.h"

namespace Common::inline UI {

class TableView;
class TableViewCell;

struct RowRange {
  int start = 0, length = 0;
  bool operator==(const RowRange&) const = default;
};

namespace RangeExtensions {
// Throws InvalidOperationError for an empty range.
int Last(RowRange range);
inline bool Contains(RowRange range, int num) {
  return range.start <= num && num < range.start + range.length;
}
}  // namespace RangeExtensions

class ITableViewDataSource {
 public:
  virtual int GetNumberOfRowsForTableView(TableView& tableView) = 0;
  virtual float GetHeightForRowInTableView(TableView& tableView, int row) = 0;
  virtual TableViewCell& GetCellForRowInTableView(TableView& tableView, int row) = 0;

 protected:
  virtual ~ITableViewDataSource() = default;
};

// With the row, and whether its cell has been added or removed.
using CellVisibilityChangeEvent = Event<int, bool>;

class TableView : public RectComponent {
 public:
  // Null once the source is gone.
  ITableViewDataSource* dataSource() const { return dynamic_cast<ITableViewDataSource*>(m_dataSource.get()); }
  // The table reloads in its next frame step.
  template <std::derived_from<ITableViewDataSource> Source>
  void setDataSource(Source& source) {
    m_dataSource = source;
    m_requiresReload = true;
  }
  // A source without rows is asked again in every frame.
  void ReloadData();
  void NotifyCellDimensionsChanged(int row);
  bool isEmpty() const { return m_rowHeights.empty(); }

  // The cell of that kind that has been parked longest, if any.
  Ref<TableViewCell> GetReusableCell(std::string_view reuseIdentifier);
  Ref<TableViewCell> GetCellAtRow(int row) const;
  RowRange visibleRowRangeInt() const { return m_visibleRowRange; }
  const std::map<int, Ref<TableViewCell>>& visibleCells() const { return m_visibleCells; }

  float scrollableHeight() const { return m_scrollRect->content->height() - rectTransform().height(); }
  // From the top. It can be set as far as the top of the last row; the scroll view then draws back to its
  // end.
  float scrollY() const { return m_scrollY; }
  void setScrollY(float value);
  // Of the row's top edge if `above`, else of its bottom edge.
  float GetScrollYForRow(int row, bool above);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { mScrolling.reset(); }
  void OnFrame() override;
  void OnLateFrame() override;

  CellVisibilityChangeEvent onCellVisibilityChanged;

 private:
  int rowCount() const { return int(m_rowHeights.size()); }
  size_t checked(int row) const;
  ITableViewDataSource& requiredSource() const;
  float spacingAbove(int row) const { return row > 0 ? m_verticalLayoutGroup->spacing : 0; }
  float measureRow(int row) {
    return requiredSource().GetHeightForRowInTableView(*this, row) + spacingAbove(row);
  }
  double getCumulativeRowHeight(int row);
  int findIndexOfRowAtY(float y) { return findIndexOfRowAtY(y, 0, rowCount() - 1); }
  int findIndexOfRowAtY(float y, int startRow, int endRow);
  RowRange calculateCurrentVisibleRowRange();

  void refreshVisibleRows();
  void recalculateVisibleRowsFromScratch();
  void setInitialVisibleRows();
  void clearAllRows();
  void addRow(int row, bool atEnd);
  void hideRow(bool last);
  void storeCellForReuse(TableViewCell& cell);
  void sizeCell(TableViewCell& cell, int row) const;
  void sizeContent();
  void updatePaddingElements();

  Ref<Component> m_dataSource;
  bool m_requiresReload = false, m_requiresRefresh = false;
  Ref<VerticalLayoutGroup> m_verticalLayoutGroup;
  Ref<ScrollRect> m_scrollRect;
  Subscription mScrolling;
  Ref<LayoutElement> m_topPadding, m_bottomPadding;

  std::vector<float> m_rowHeights;             // With the spacing above the row.
  std::vector<double> m_cumulativeRowHeights;  // Doubles, or the sums of a long table would drift.
  int m_cleanCumulativeIndex = -1;             // The last sum that is up to date.
  float m_scrollY = 0;

  std::map<int, Ref<TableViewCell>> m_visibleCells;
  RowRange m_visibleRowRange;
  Ref<RectTransform> m_reusableCellContainer;
  std::map<std::string, std::deque<Ref<TableViewCell>>, std::less<>> m_reusableCells;
};

}  // namespace Common::inline UI
