/*
 * Fills a row's template from a description and gives it the control that the description names.
 * BuildCellFromData can run again on a reused cell: it overwrites the texts, icon and colours, and
 * setControl replaces the last control. Clicks on the row then reach that control through OnClick.
 */
#include "toolkit/ui/table_view_cell.h"

#include "engine/core/log.h"

namespace Common::inline UI {

using Controls::Control;
using TableData::CellData;

namespace {

template <class Kind>
const Kind& as(const CellData& cellData) {
  if (const auto* kind = dynamic_cast<const Kind*>(&cellData)) return *kind;
  throw InvalidCastError("the cell \"" + cellData.heading() +
                         "\" does not describe the control that it names");
}

void show(Ref<Text> label, std::string_view text, Color color) {
  if (!label) return;
  label->setText(text);
  label->setColor(color);
}

}  // namespace

void TableViewCell::BuildCellFromData(const CellData& cellData) {
  const Color color = mbInteractable ? Colors::White : Colors::Grey;
  if (button) button->setInteractable(mbInteractable);
  show(heading, cellData.heading(), color);
  show(subHeading, cellData.subHeading(), color);
  if (image) {
    image->setColor(color);
    image->icon = cellData.icon();
    image->setEnabled(cellData.icon() != nullptr);
  }
  buildControl(cellData);
}

void TableViewCell::SetHeadingText(std::string_view text) {
  if (heading) heading->setText(text);
}

void TableViewCell::OnClick() {
  Log::Info("TableViewCell clicked");
  // A switch is flipped here through its state; another control decides for itself what a click
  // does.
  if (auto* onOff = dynamic_cast<Controls::Switch*>(mControl.get())) {
    onOff->setState(!onOff->state());
  } else if (mControl) {
    mControl->OnClick();
  }
}

void TableViewCell::setControl(Ref<Control> control) {
  // The new control must not be the one already held, since whatever was held is destroyed.
  if (const Ref<Control> old = std::exchange(mControl, control)) {
    old->sceneObject().SetActive(false);
    Destroy(old->sceneObject());
  }
  if (control)
    control->transform().SetParent(controlRectTransform ? &controlRectTransform->transform() : &transform());
}

template <class ValueControl, class Data>
void TableViewCell::connect(ValueControl& control, const Data& data) {
  control.SetValueChangedAction(data.valueChangedAction());
  setControl(control);
  // The control is in its place before its state is set. An empty getter leaves the state alone.
  if (data.getValueFunc()) control.setState(data.getValueFunc()());
}

void TableViewCell::buildControl(const CellData& cellData) {
  switch (cellData.controlType()) {
    case Control::Types::MultiToggle: {
      // The cast comes before a control is made, so a mismatch throws with the old control still
      // in place.
      const auto& data = as<TableData::CellDataMultiToggle>(cellData);
      Controls::MultiToggle& toggle = Control::GetMultiToggle();
      toggle.setTextForStates(data.textForStates());
      return connect(toggle, data);
    }
    case Control::Types::Switch: {
      const auto& data = as<TableData::CellDataSwitch>(cellData);
      return connect(Control::GetSwitch(), data);
    }
    case Control::Types::DisclosureIndicator: {
      const auto& data = as<TableData::CellDataDisclosureIndicator>(cellData);
      setControl(Control::GetDisclosureIndicator());
      return mControl->SetAction(data.action());
    }
    default:
      // A reused cell may still hold a control from its last row, and this removes it.
      return setControl(nullptr);
  }
}

}  // namespace Common::inline UI
