// What a table of settings holds: named categories of cell descriptions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "engine/ui/icon.h"
#include "toolkit/ui/controls.h"

namespace Common::inline UI::TableData {

// Describes one row without building anything. TableViewCell uses the control type to choose the
// derived class to cast to, so for a type that it builds a control for, tag and class must agree
// or the build throws. The constructors are protected, so a description is made through a derived
// class.
class CellData {
 public:
  using Types = Controls::Control::Types;

  // Being virtual, it also makes the class polymorphic, which the dynamic_cast in TableViewCell
  // needs.
  virtual ~CellData() = default;

  const std::string& heading() const { return msHeading; }
  const std::string& subHeading() const { return msSubHeading; }
  Icon icon() const { return mIcon; }  // May be null.
  Types controlType() const { return meControlType; }

 protected:
  // The full form, for a class with a sub-heading or an icon that is already loaded. The shorter
  // one passes an empty sub-heading here.
  CellData(std::string heading, std::string subHeading, Icon image, Types controlType)
      : msHeading(std::move(heading)),
        msSubHeading(std::move(subHeading)),
        mIcon(image),
        meControlType(controlType) {}
  // `imageFile` is the path of an icon among the resources, or empty.
  CellData(std::string name, std::string_view imageFile, Types controlType)
      : CellData(std::move(name), {}, Resources::Load<Icon>(imageFile), controlType) {}

 private:
  std::string msHeading, msSubHeading;
  Icon mIcon;
  Types meControlType;
};

class CellDataDisclosureIndicator : public CellData {
 public:
  CellDataDisclosureIndicator(std::string name, std::string_view imageFile, Action action)
      : CellData(std::move(name), imageFile, Types::DisclosureIndicator), mAction(std::move(action)) {}

  // A reference into this object, so it lasts only as long as the description does.
  const Action& action() const { return mAction; }

 private:
  Action mAction;
};

// For a control that shows a value and changes it. Both functions may be empty.
template <class Value>
class CellDataWithValue : public CellData {
 public:
  using Setter = std::function<void(Value)>;
  using Getter = std::function<Value()>;

  // TableViewCell hands the setter to the control, and calls the getter once in each build for the
  // state to show. With an empty getter it sets no state.
  const Setter& valueChangedAction() const { return mValueChangedAction; }
  const Getter& getValueFunc() const { return mGetValueFunc; }

 protected:
  CellDataWithValue(std::string name, std::string_view imageFile, Types controlType, Setter set, Getter get)
      : CellData(std::move(name), imageFile, controlType),
        mValueChangedAction(std::move(set)),
        mGetValueFunc(std::move(get)) {}

 private:
  Setter mValueChangedAction;
  Getter mGetValueFunc;
};

// The tag and the class go together: buildControl casts to this class when it meets Types::Switch.
class CellDataSwitch : public CellDataWithValue<bool> {
 public:
  CellDataSwitch(std::string name, std::string_view imageFile, Setter valueChangedAction, Getter getValueFunc)
      : CellDataWithValue(std::move(name), imageFile, Types::Switch, std::move(valueChangedAction),
                          std::move(getValueFunc)) {}
};

class CellDataMultiToggle : public CellDataWithValue<int> {
 public:
  // When the cell is built, the texts reach the toggle before its state does.
  CellDataMultiToggle(std::string name, std::string_view imageFile, std::vector<std::string> textForStates,
                      Setter valueChangedAction, Getter getValueFunc)
      : CellDataWithValue(std::move(name), imageFile, Types::MultiToggle, std::move(valueChangedAction),
                          std::move(getValueFunc)),
        maTextForStates(std::move(textForStates)) {}

  const std::vector<std::string>& textForStates() const { return maTextForStates; }

 private:
  std::vector<std::string> maTextForStates;
};

// The cells are shared and const, so copying a category copies pointers, and the copies show the
// same descriptions.
class CategoryData {
 public:
  using Cells = std::vector<std::shared_ptr<const CellData>>;

  CategoryData(std::string name, Cells cellData) : msName(std::move(name)), maCellData(std::move(cellData)) {}

  const std::string& name() const { return msName; }
  const Cells& cellData() const { return maCellData; }

 private:
  std::string msName;
  Cells maCellData;
};

// Holds its categories by value, so later changes to the caller's own vector do not reach it.
class Model {
 public:
  Model(std::string name, std::vector<CategoryData> categoryData)
      : maCategoryData(std::move(categoryData)), msName(std::move(name)) {}

  const std::vector<CategoryData>& categoryData() const { return maCategoryData; }
  const std::string& name() const { return msName; }

 private:
  std::vector<CategoryData> maCategoryData;
  std::string msName;
};

}  // namespace Common::inline UI::TableData
