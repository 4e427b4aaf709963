/*
 * Turns a model of categories into the numbered rows that a table asks for. rowAt translates a row
 * number into a category and, unless the row is a heading, one of its cells. kindOf chooses the
 * template for that row and keeps its height and reuse identifier, so each of the two kinds is
 * measured once. A requested cell is reused if the table has one to spare, otherwise made from the
 * template, and then filled with the row's content.
 */
#include "toolkit/ui/table_view_controller.h"

#include <fmt/core.h>

namespace Common::inline UI {

int TableViewController::GetNumberOfRowsForTableView(TableView&) {
  if (!mDataModel) return 0;
  size_t rows = 0;
  for (const auto& category : mDataModel->categoryData()) rows += 1 + category.cellData().size();
  return int(rows);
}

float TableViewController::GetHeightForRowInTableView(TableView&, int row) {
  return kindOf(rowAt(row)).height;
}

TableViewCell& TableViewController::GetCellForRowInTableView(TableView& tableView, int row) {
  const Row found = rowAt(row);
  if (!found.category) throw IndexOutOfRangeError(fmt::format("the model has no row {}", row));
  Ref<TableViewCell> cell = tableView.GetReusableCell(kindOf(found).reuseIdentifier);
  if (!cell) {
    cell = Instantiate<TableViewCell>(prefabOf(found));
    cell->sceneObject().setName((found.isHeading() ? "CategoryCell " : "Cell ") +
                                std::to_string(m_numInstancesCreated++));
  }
  found.isHeading() ? cell->SetHeadingText(found.category->name()) : cell->BuildCellFromData(*found.cell);
  return *cell;
}

TableViewController::Row TableViewController::rowAt(int row) const {
  if (!mDataModel || row < 0) return {};
  auto rest = size_t(row);
  for (const auto& category : mDataModel->categoryData()) {
    const auto& cells = category.cellData();
    // Here 0 is the heading and 1 the first cell. With categories of 2 and 3 cells, row 4 passes
    // the first as 4 - 3 = 1 and is the first cell of the second.
    if (rest <= cells.size()) return {&category, rest > 0 ? cells[rest - 1].get() : nullptr};
    rest -= cells.size() + 1;
  }
  return {};
}

// A template is a recipe, so the only way to know is to make one.
const TableViewController::Kind& TableViewController::kindOf(Row row) {
  // A row outside the model is not a heading, so it is given the height of a cell.
  std::optional<Kind>& kind = row.isHeading() ? mHeadingKind : mCellKind;
  if (!kind) {
    SceneObject& sample = Instantiate(prefabOf(row));
    sample.SetActive(false);
    Destroy(sample);
    // Destroy takes effect later, so the sample can still be read here.
    kind = {sample.Require<RectTransform>().height(), sample.Require<TableViewCell>().reuseIdentifier};
  }
  return *kind;
}

void TableViewController::showIndicator(bool shown) const {
  if (!scrollingIndicator) return;
  scrollingIndicator->Require<Image>().setEnabled(shown);
  scrollingIndicator->Require<Scrollbar>().handleRect->sceneObject().Require<Image>().setEnabled(shown);
}

}  // namespace Common::inline UI
