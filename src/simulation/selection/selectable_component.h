// A part of the touch edition's atom view that a finger can pick. Its object needs a collider.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/vectors.h"
#include "foundation/prelude.h"

namespace Zorvane {

class SelectableComponent : public Component {
 public:
  void OnStart() override {
    mbIsSelected = false;
    saSelectableComponents.push_back(this);
  }
  void OnDestroy() override { std::erase(saSelectableComponents, this); }

  // Whether the pointer is held over it in this frame.
  bool isSelected() const { return mbIsSelected; }
  void SetSelected() { mbIsSelected = true; }
  // Of the surface where it was last hit.
  Vec3 normal() const { return mvNormal; }
  void setNormal(Vec3 normal) { mvNormal = normal; }

  // Every one of them.
  static void Deselect() {
    for (SelectableComponent* component : saSelectableComponents) component->mbIsSelected = false;
  }

 private:
  static inline std::vector<SelectableComponent*> saSelectableComponents;

  bool mbIsSelected = false;
  Vec3 mvNormal;
};

}  // namespace Zorvane
