/*
 * The frame step fixes both end points and draws the line; the label pass reuses them to write the
 * length at its middle.
 */
#include "foundation/debug/debug_distance.h"

#include <fmt/core.h>

#include "foundation/debug/debug_utils.h"

namespace Common {

void DebugDistance::OnFrame() {
  // Decided anew in each frame, so the label disappears together with the target.
  mbCanDraw = distanceTarget || targetMode == TargetMode::Position;
  if (!mbCanDraw) return;
  mvPos1 = transform().position();
  mvPos2 = targetMode == TargetMode::Position ? worldPosition : distanceTarget->position();
  Editor::DrawDebugLine(mvPos1, mvPos2, Colors::Red);
}

void DebugDistance::OnLabels() {
  if (mbCanDraw)
    DebugUtils::DrawLabelOver((mvPos1 + mvPos2) / 2.0f, fmt::format("{}", Length(mvPos2 - mvPos1)),
                              mLabelStyle);
}

}  // namespace Common
