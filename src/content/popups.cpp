#include "content/popups.h"

#include <algorithm>

#include "content/widgets.h"
#include "toolkit/ui/popup_controller.h"

namespace Zorvane::Content {
namespace {

constexpr float kfTouchWidth = Theme::kvLeastScreen.x - 2 * Theme::kfMargin;
constexpr float kfHeadsetWidth = 420;
// Larger than any screen, however the popup is scaled or turned.
constexpr Vec2 kvEverywhere{1e5f};

// A panel whose message is too long for the screen, as a deep folder's path can make it, is shown smaller
// rather than cut off at the top and the bottom.
class FitsTheScreen : public Component {
 public:
  explicit FitsTheScreen(Ref<RectTransform> panel) : mPanel(panel) {}

  void OnLateFrame() override {
    const float room = Node(*this).rect().size().y - 2 * Theme::kfMargin;
    const float height = mPanel->size().y;
    if (room > 0 && height > 0) mPanel->transform().setLocalScale(std::min(1.0f, room / height));
  }

 private:
  Ref<RectTransform> mPanel;
};

// Answers with the row for the buttons.
HorizontalLayoutGroup& assemblePanel(PopupBase& popup, float width) {
  Stretch(popup);
  AddTransitions(popup, Transitions::Types::Fade | Transitions::Types::Scale);

  Image& panel = AddPanel(popup, "Panel");
  panel.setColor(Theme::kSolidGlass);
  Place(panel, Anchor::MiddleCenter, {}, {width, 0});
  MakeColumn(panel, Theme::kfMargin, 3 * Theme::kfGap);
  FitHeight(panel);
  popup.titleText = AddLabel(panel, Theme::kHeading);
  popup._message = AddLabel(panel, Theme::kBody);
  popup._message->setColor(Theme::kSoftInk);
  popup._message->lineSpacing = 1.15f;
  HorizontalLayoutGroup& buttons = AddRow(panel);
  buttons.padding.top = Theme::kfGap;
  return buttons;
}

void assembleTouchPopup(SceneObject& root) {
  auto& popup = root.Add<PopupController>();
  Place(MakeTouchArea(root.AddChild("Shield")), Anchor::MiddleCenter, {}, kvEverywhere);
  HorizontalLayoutGroup& buttons = assemblePanel(popup, kfTouchWidth);
  popup._okButton = AddButton(buttons, "OKButton", "OK");
  MakePrimary(popup._okButton);
  root.Add<FitsTheScreen>(Ref{*Node(buttons).rect().parentRect()});
}

void assembleHeadsetPopup(SceneObject& root) {
  auto& popup = root.Add<PopupVRController>();
  popup._okButton = AddRayButton(assemblePanel(popup, kfHeadsetWidth), "OKButton", "OK");
}

}  // namespace

Template TouchPopup() { return {"Popup", assembleTouchPopup}; }
Template HeadsetPopup() { return {"Popup", assembleHeadsetPopup}; }

}  // namespace Zorvane::Content
