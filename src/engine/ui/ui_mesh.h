// What a graphic or a label looks like: flat patches in its own units, ready to become quads.
#pragma once

#include <vector>

#include "engine/render/draw_list.h"

namespace Engine {

struct UiMesh {
  // Below this alpha a text does not count as shown.
  static constexpr float kfFaintestReadable = 0.05f;

  // Interface.glsl tells what the fields mean.
  struct Patch {
    Rect area;
    Rect points;
    Vec4 shape;
    Vec2 edge{};
    Color bottom = Colors::White;  // Multiplies the colour along the lower side.
    Color border = Colors::Clear;
  };

  // The material that all graphics share, and that a graphic's own starts from.
  static const MaterialPtr& SharedMaterial(bool depthTested);

  void Clear() { patches.clear(); }
  // A glyph or an icon.
  void AddAtlasPiece(const Rect& area, const Rect& uv);
  // Into the list's open run. `alpha` fades borders too.
  void Emit(DrawList& list, const Mat4& localToWorld, Color color, float alpha) const;

  // Becomes what lies of another mesh within a window.
  void SetToPartOf(const UiMesh& whole, const Rect& window);

  std::vector<Patch> patches;
};

}  // namespace Engine
