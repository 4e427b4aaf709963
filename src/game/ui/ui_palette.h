// The scene's one source of category colours and button colours.
#pragma once

#include <array>

#include "engine/core.h"
#include "engine/ui/button.h"
#include "foundation/prelude.h"
#include "simulation/elements/category.h"

namespace Zorvane {

// Gives static access to the colours set on the scene's palette component. The static getters for
// category colours read through sInstance, so they need OnCreate to have run; the undiscovered and
// selected colours are constants and do not.
class UIPalette : public Component {
 public:
  // Before any start step, since the wall is coloured in one.
  void OnCreate() override { sInstance = this; }

  static Color GetElementCategoryColor(Categories category) {
    // The category's number is the index, so the array must follow the order of Categories; at()
    // throws for a number of 10 or more.
    return sInstance->elementCategoryColors.at(size_t(category));
  }
  static ColorBlock GetElementCategoryColorBlock(Categories category) {
    const Color color = GetElementCategoryColor(category);
    // The disabled colour equals the normal one, so a button that can't be pressed still shows its
    // category.
    return {.normalColor = color,
            .highlightedColor = Colors::White,
            .pressedColor = color * 2,
            .disabledColor = color};
  }
  static void SetButtonColorblockToCategory(Button& button, Categories category) {
    button.colors = GetElementCategoryColorBlock(category);
  }
  static void SetButtonColorBlockToUndiscovered(Button& button) { button.colors = sUndiscoveredColorBlock; }
  static Color selectedUIButtonColor() { return sSelectedButtonColor; }

  std::array<Color, 10> elementCategoryColors;  // By category.

 private:
  static constexpr ColorBlock sUndiscoveredColorBlock{
      .normalColor = Colors::Grey, .highlightedColor = Colors::Grey, .disabledColor = Colors::Grey};
  static constexpr Color sSelectedButtonColor = Color::FromBytes(22, 127, 251);
  static inline Ref<UIPalette> sInstance;
};

}  // namespace Zorvane
