/*
 * Recolours the box added last, and outlines the stored boxes in the order they were added.
 */
#include "foundation/debug/debug_bounds.h"

#include "engine/core/errors.h"
#include "engine/editor/editor.h"

namespace Common {

void DebugBounds::SetLastColor(Color color) {
  if (maBoundsList.empty()) throw ArgumentOutOfRangeError("there is no box to colour");
  maBoundsList.back().color = color;
}

void DebugBounds::OnSelectedOverlay() {
  for (const auto& [color, bounds] : maBoundsList) {
    // One negative extent is enough, as in (1, -2, 1); a flat box with a zero extent keeps its
    // colour.
    const bool isInsideOut = bounds.extents.x < 0 || bounds.extents.y < 0 || bounds.extents.z < 0;
    Editor::SetOverlayColor(isInsideOut ? Colors::Red : color);
    Editor::DrawOverlayWireBox(bounds.center, bounds.size());
  }
}

}  // namespace Common
