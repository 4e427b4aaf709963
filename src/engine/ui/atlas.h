// The one texture that holds every glyph and icon, as distance fields. Room is given out at once; the pixels
// are made only when a picture needs them.
#pragma once

#include <functional>

#include "engine/math/shapes.h"
#include "engine/render/texture.h"

namespace Engine::Atlas {

inline constexpr int kiSide = 2048;
// In texels: how far from an edge distances are kept, and so the margin that a shape needs.
inline constexpr int kiSpread = 6;
// The distance, in texture coordinates, between the darkest and the lightest value.
inline constexpr float kfRange = 2.0f * kiSpread / kiSide;

// Fills in each texel's depth inside the shape, in texels (negative outside), row by row from the bottom.
using Painter = std::function<void(std::span<float> depths)>;

// Answers with texture coordinates. Throws Error when the atlas is full.
Rect Reserve(glm::ivec2 size, Painter painter);
const TexturePtr& texture();

}  // namespace Engine::Atlas
