// Shows a line from its object to a target in the editor, labelled with its length.
#pragma once

#include "engine/editor/editor.h"
#include "foundation/prelude.h"

namespace Common {

class DebugDistance : public Component {
 public:
  enum class TargetMode { Transform = 0, Position = 1 };

  void OnFrame() override;
  void OnLabels() override;

  TargetMode targetMode = TargetMode::Transform;
  Ref<Transform> distanceTarget;  // May be absent.
  Vec3 worldPosition;

 private:
  Editor::LabelStyle mLabelStyle;
  bool mbCanDraw = false;
  Vec3 mvPos1, mvPos2;
};

}  // namespace Common
