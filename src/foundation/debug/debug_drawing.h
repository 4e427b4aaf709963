// Shows lines and points that were queued from anywhere, once, in the editor's next overlay pass.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/run_statics.h"
#include "engine/math/color.h"
#include "engine/math/vectors.h"
#include "foundation/prelude.h"

namespace Common {

class DebugDrawing : public Component {
 public:
  // Outside the editor no pass would ever empty the queues, so nothing is queued.
  static void AddLine(Vec3 start, Vec3 end, Color color);
  // Shown only if this component's object has a camera.
  static void AddPoint(Vec3 center, float radius, Color color);

  void OnOverlay() override;

 private:
  struct LineStruct {
    Vec3 start, end;
    Color color;
  };
  struct PointStruct {
    Vec3 center;
    float radius;
    Color color;
  };

  static inline std::vector<LineStruct> saLines;
  static inline std::vector<PointStruct> saPoints;
  static inline const bool sbSetPerRun = RunStatics::ResetBy([] {
    saLines.clear();
    saPoints.clear();
  });
};

}  // namespace Common
