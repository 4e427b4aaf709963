// The bar above a navigation stack: a title, and a button that goes back or closes.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/icon.h"
#include "engine/ui/text.h"
#include "foundation/prelude.h"

namespace Common {

class NavigationBar : public Component {
 public:
  using BackAction = Action;

  // The button of any bar has been pressed.
  static inline Event<> OnClicked;

  void SetBackButtonToClose() { show(closeButtonSprite); }
  void SetBackButtonToBack() { show(backButtonSprite); }
  // The template has the button call this.
  void BackButtonPressed();

  void OnStart() override;

  Ref<Text> title;
  Ref<Button> backButton;  // May be absent. Its target graphic shows the icon.
  Icon closeButtonSprite = nullptr, backButtonSprite = nullptr;

 private:
  void show(Icon icon);

  bool mbHasIcon = false;
};

}  // namespace Common
