/*
 * Keeps flat patches in local units and turns them into transformed quads. Patches are added
 * directly or cut from another mesh by SetToPartOf, and Emit reads them without changing them, so
 * one mesh can be emitted again with another transform, colour or alpha.
 */
#include "engine/ui/ui_mesh.h"

#include "engine/ui/atlas.h"

namespace Engine {
namespace {

// Half a step of an eight-bit channel; a lower alpha rounds to 0.
constexpr float kfFaintest = 0.5f / 255;

MaterialPtr makeMaterial(RenderState::Depth depth) {
  MaterialPtr material = Material::Create("Interface");
  material->SetTexture("_Atlas", Atlas::texture());
  material->state.depth = depth;
  return material;
}

}  // namespace

// The first call makes both materials, whichever is asked for, and later calls return the same
// two.
const MaterialPtr& UiMesh::SharedMaterial(bool depthTested) {
  static const MaterialPtr sTested = makeMaterial(RenderState::Depth::Test);
  static const MaterialPtr sUntested = makeMaterial(RenderState::Depth::Off);
  return depthTested ? sTested : sUntested;
}

void UiMesh::AddAtlasPiece(const Rect& area, const Rect& uv) {
  patches.push_back({area, uv, {0, 0, 0, Atlas::kfRange}});
}

// `whole` must be another mesh, since Clear would empty it before it is read.
void UiMesh::SetToPartOf(const UiMesh& whole, const Rect& window) {
  Clear();
  for (Patch patch : whole.patches) {
    const Rect kept{glm::max(patch.area.min, window.min), glm::min(patch.area.max, window.max)};
    if (kept.width() <= 0 || kept.height() <= 0) continue;
    // Only patches with a positive kept size get here, so the divisor is not zero. A patch from x
    // 0 to 10 cut at 4 gives low.x 0.4, and points from 0.2 to 0.7 then start at 0.4.
    const Vec2 low = (kept.min - patch.area.min) / patch.area.size();
    const Vec2 high = (kept.max - patch.area.min) / patch.area.size();
    patch.area = kept;
    patch.points = {glm::mix(patch.points.min, patch.points.max, low),
                    glm::mix(patch.points.min, patch.points.max, high)};
    // The tint fades to white at the top, so a lower side raised by a quarter takes a tint a
    // quarter of the way to white.
    patch.bottom = Lerp(patch.bottom, Colors::White, low.y);
    patches.push_back(patch);
  }
}

void UiMesh::Emit(DrawList& list, const Mat4& localToWorld, Color color, float alpha) const {
  const Vec3 x = localToWorld[0], y = localToWorld[1], origin = localToWorld[3];
  color.a *= alpha;
  for (const Patch& patch : patches) {
    // The border is not multiplied by `color`, so it needs the fade itself. A patch with a clear
    // fill is still drawn for its border.
    const Vec4 border{patch.border.r, patch.border.g, patch.border.b, patch.border.a * alpha};
    if (color.a < kfFaintest && border.a < kfFaintest) continue;
    const Vec3 left = origin + x * patch.area.min.x, right = origin + x * patch.area.max.x;
    const Vec3 down = y * patch.area.min.y, up = y * patch.area.max.y;
    const Color bottom = color * patch.bottom;
    const auto& [low, high] = patch.points;
    const Vec2 edge = patch.edge;
    list.AddQuad({{{left + down, bottom, {low.x, low.y, edge.x, edge.y}, patch.shape, border},
                   {left + up, color, {low.x, high.y, edge.x, edge.y}, patch.shape, border},
                   {right + up, color, {high.x, high.y, edge.x, edge.y}, patch.shape, border},
                   {right + down, bottom, {high.x, low.y, edge.x, edge.y}, patch.shape, border}}});
  }
}

}  // namespace Engine
