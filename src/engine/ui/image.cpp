/*
 * Fills the mesh with a single patch: the icon's piece of the atlas if there is an icon, or else a
 * box with rounded corners and a border.
 */
#include "engine/ui/image.h"

#include <algorithm>

namespace Engine {
namespace {
// Room around the edge for smoothing it, in local units.
constexpr float kfFringe = 1;
}  // namespace

void Image::OnPopulateMesh(UiMesh& mesh) {
  mesh.Clear();
  const Rect& rect = rectTransform().rect();
  const Vec2 center = rect.center(), half = rect.size() / 2.0f;
  const float shorter = std::min(half.x, half.y);
  // Leaves no patches, so the canvas skips the image.
  if (shorter <= 0) return;
  if (icon) {
    const float reach = shorter * Icons::kfReach;
    mesh.AddAtlasPiece({center - reach, center + reach}, Icons::AtlasRectOf(icon));
    mesh.patches.back().bottom = bottomTint;
    return;
  }
  // A rectangle of 100 by 40 has a `shorter` of 20, so a radius of 30 becomes 20.
  const float radius = Clamp(cornerRadius, 0, shorter);
  // A softness of 8 needs 4 units of room; below 2 the fringe decides.
  const Vec2 reach = half + std::max(softness / 2, kfFringe);
  mesh.patches.push_back({.area = {center - reach, center + reach},
                          .points = {-reach, reach},
                          .shape = {half - radius, radius, 0},
                          .edge = {borderWidth, softness},
                          .bottom = bottomTint,
                          .border = borderWidth > 0 ? borderColor : Colors::Clear});
}

}  // namespace Engine
