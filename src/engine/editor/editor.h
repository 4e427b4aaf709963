// What a developer sees over the scene while the editor flag is set. Without the flag nothing here is kept
// or drawn.
#pragma once

#include <span>
#include <string_view>

#include "engine/math/color.h"
#include "engine/ui/rect_transform.h"

namespace Engine::Editor {

struct Line {
  Vec3 start, end;  // In the world.
  Color color;
};

struct LabelStyle {
  Color textColor = Colors::White;
  TextAnchor alignment = TextAnchor::MiddleCenter;
};

// The object whose components get OnSelectedOverlay.
void Select(Ref<SceneObject> object);

// From anywhere; it is shown for one frame.
void DrawDebugLine(Vec3 start, Vec3 end, Color color);

// From the overlay passes.
void SetOverlayColor(Color color);
void DrawOverlayLine(Vec3 start, Vec3 end);
void DrawOverlayWireBox(Vec3 center, Vec3 size);
// From the label pass. The area is in screen pixels from the bottom left.
void DrawLabel(const Rect& area, std::string_view text, const LabelStyle& style);

// What was last drawn.
std::span<const Line> debugLines();
std::span<const Line> overlayLines();

// For the frame loop.
void BeginFrame();
void Draw(DrawList& list);
// As a run ends: nothing is selected, and no line or label waits.
void EndRun();

}  // namespace Engine::Editor
