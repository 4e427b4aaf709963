// Fills a table from a model: a heading row for each category, then a row for each of its cells.
#pragma once

#include <optional>

#include "toolkit/ui/table_view.h"
#include "toolkit/ui/table_view_cell.h"

namespace Common::inline UI {

class TableViewController : public Component, public ITableViewDataSource {
 public:
  Ref<TableView> tableView() const { return m_tableView; }
  // A table that already has rows must then be reloaded.
  void setDataModel(TableData::Model model) { mDataModel = std::move(model); }

  int GetNumberOfRowsForTableView(TableView& tableView) override;
  float GetHeightForRowInTableView(TableView& tableView, int row) override;
  TableViewCell& GetCellForRowInTableView(TableView& tableView, int row) override;

  // The scroll indicator is hidden while the screen slides.
  void ShouldStartTransition() { showIndicator(false); }
  void ShouldEndTransition() { showIndicator(true); }

  void OnStart() override { m_tableView->setDataSource(*this); }

  Ref<TableView> m_tableView;
  Template tableViewCellPrefab, categoryHeadingCellPrefab;  // Each with a TableViewCell and a rectangle.
  Ref<SceneObject> scrollingIndicator;                      // With an Image and a Scrollbar.

 private:
  struct Row {
    const TableData::CategoryData* category = nullptr;  // Null outside the model.
    const TableData::CellData* cell = nullptr;          // Null for the heading.
    bool isHeading() const { return category && !cell; }
  };
  // What a template makes.
  struct Kind {
    float height;
    std::string reuseIdentifier;
  };

  Row rowAt(int row) const;
  const Template& prefabOf(Row row) const {
    return row.isHeading() ? categoryHeadingCellPrefab : tableViewCellPrefab;
  }
  const Kind& kindOf(Row row);
  void showIndicator(bool shown) const;

  int m_numInstancesCreated = 0;
  std::optional<TableData::Model> mDataModel;
  std::optional<Kind> mCellKind, mHeadingKind;
};

}  // namespace Common::inline UI
