// Assertions, and the marks that the debug components share.
#pragma once

#include <string_view>

#include "engine/editor/editor.h"
#include "foundation/prelude.h"

namespace Common::DebugUtils {

// These throw Error; the comment is logged first.
void Assert(bool condition);
void Assert(bool condition, std::string_view comment);

// Calls draw(start, end) for a line through the centre along each axis.
template <class DrawLine>
void DrawCross(Vec3 center, float radius, DrawLine draw) {
  for (const Vec3 axis : {kvRight, kvUp, kvForward}) draw(center - axis * radius, center + axis * radius);
}

// From the label pass: just above where the main camera sees a point.
void DrawLabelOver(Vec3 point, std::string_view text, const Editor::LabelStyle& style);

}  // namespace Common::DebugUtils
