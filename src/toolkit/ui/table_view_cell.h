// One row of a table: a heading, a sub-heading, an icon and a control, any of which its template may leave
// out.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "toolkit/ui/table_data.h"

namespace Common::inline UI {

class TableViewCell : public Component {
 public:
  // Throws InvalidCastError if the description is not of the class that its control type names.
  virtual void BuildCellFromData(const TableData::CellData& cellData);
  void SetHeadingText(std::string_view text);
  // The template has the button call this. It works the control.
  virtual void OnClick();

  Ref<Button> button;
  Ref<Text> heading, subHeading;
  Ref<Image> image;
  Ref<RectTransform> controlRectTransform;
  bool mbInteractable = true;   // Takes effect when the cell is next built.
  std::string reuseIdentifier;  // Its kind; without one it is never used again.

 protected:
  // In place of the last one; it may be empty.
  void setControl(Ref<Controls::Control> control);

 private:
  void buildControl(const TableData::CellData& cellData);
  template <class ValueControl, class Data>
  void connect(ValueControl& control, const Data& data);

  Ref<Controls::Control> mControl;
};

}  // namespace Common::inline UI
