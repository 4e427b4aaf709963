// What the tasks menu shows beyond the colours and texts that its controller sets.
#pragma once

#include <array>

#include "engine/core.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/prelude.h"

namespace Zorvane {

// On a tile: dresses it for its state, which does not change while the menu is open.
class TaskTile : public Component {
 public:
  struct Look {
    Icon mark;
    Color markColor, border, ink;
    Color tint;  // Multiplies the colour that the controller paints.
  };

  void OnStart() override;

  int task = 0;
  std::array<Look, 3> looks;  // In the order of VRInputManagerTasksScene::TileState.
  Ref<Image> mark;
  Ref<Text> title;
};

// Shows the Text on its object for as long as another is empty.
class Placeholder : public Component {
 public:
  void OnLateFrame() override { sceneObject().Require<Text>().setEnabled(standsInFor->text().empty()); }

  Ref<Text> standsInFor;
};

}  // namespace Zorvane
