/*
 * Callers fill two static queues, and the overlay pass draws the lines, then the points as
 * crosses, and empties both.
 */
#include "foundation/debug/debug_drawing.h"

#include "engine/core/scene_object.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "foundation/debug/debug_utils.h"

namespace Common {

void DebugDrawing::AddLine(Vec3 start, Vec3 end, Color color) {
  if (Application::isEditor()) saLines.push_back({start, end, color});
}

void DebugDrawing::AddPoint(Vec3 center, float radius, Color color) {
  if (Application::isEditor()) saPoints.push_back({center, radius, color});
}

void DebugDrawing::OnOverlay() {
  for (const LineStruct& line : saLines) Editor::DrawDebugLine(line.start, line.end, line.color);
  // Lines need no camera, but without one on this object the points are skipped.
  if (sceneObject().Get<Camera>()) {
    for (const PointStruct& point : saPoints) {
      DebugUtils::DrawCross(point.center, point.radius,
                            [&](Vec3 start, Vec3 end) { Editor::DrawDebugLine(start, end, point.color); });
    }
  }
  // The queues belong to the class, so this empties them for all its components and nothing is
  // drawn twice.
  saLines.clear();
  saPoints.clear();
}

}  // namespace Common
