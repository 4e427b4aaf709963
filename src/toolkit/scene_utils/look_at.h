// Keeps its object's back (-z, the side from which a label is read) turned to a target. Without a target it
// removes itself.
#pragma once

#include "engine/core/scene_object.h"
#include "foundation/prelude.h"

namespace Common {

class LookAt : public Component {
 public:
  void OnStart() override {
    if (!target) Destroy(*this);
  }
  void OnFrame() override {
    if (!target) return;
    transform().LookAt(target->position());
    transform().Rotate({0, 180, 0});
  }

  Ref<Transform> target;
};

}  // namespace Common
