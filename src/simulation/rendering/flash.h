// The short bright flash of a decay. It runs once each time its object is activated.
#pragma once

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "foundation/math/range.h"

namespace Zorvane {

class Flash : public Component {
 public:
  static constexpr float DURATION = 0.1f;
  static constexpr float SCALE_DURATION = 0.5f;  // The fraction of it in which the flash grows.

  void OnEnable() override { mfStartTime = Time::time(); }
  void OnStart() override;
  void OnFrame() override;

  Range scaleRange;
  Range valueRange;

 private:
  float mfStartTime = 0;
  MaterialPtr mMaterial;
};

}  // namespace Zorvane
