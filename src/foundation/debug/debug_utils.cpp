/*
 * Implements assertions that throw, and a label placed by projecting a world point through the
 * main camera.
 */
#include "foundation/debug/debug_utils.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"

namespace Common::DebugUtils {

void Assert(bool condition) {
  if (!condition) throw Error("an assertion failed");
}

void Assert(bool condition, std::string_view comment) {
  if (!condition) Log::Error("{}", comment);
  Assert(condition);
}

void DrawLabelOver(Vec3 point, std::string_view text, const Editor::LabelStyle& style) {
  constexpr Vec2 kvSize{100, 32};
  const Ref<Camera> camera = Camera::main();
  if (!camera) return;
  // Taking off half the width centres the label: a point at x = 300 gets a box from 250 to 350.
  const Vec2 corner = Vec2{camera->WorldToScreenPoint(point)} - Vec2{kvSize.x / 2, 0};
  Editor::DrawLabel({corner, corner + kvSize}, text, style);
}

}  // namespace Common::DebugUtils
