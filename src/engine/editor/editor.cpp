/*
 * Collects lines and labels during the frame and turns them into quads in Draw. Debug lines may
 * come at any moment and live until the BeginFrame after they were drawn. Overlay lines and labels
 * are gathered afresh by the component passes that Draw itself starts, and stay readable until the
 * next Draw.
 */
#include "engine/editor/editor.h"

#include <limits>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/host/screen.h"
#include "engine/ui/text_block.h"

namespace Engine::Editor {
namespace {

constexpr float kfLabelFontSize = 14;

struct Label {
  Rect area;
  std::string text;
  LabelStyle style;
};

Ref<SceneObject> sSelected;
Color sOverlayColor = Colors::White;
std::vector<Line> saDebugLines, saOverlayLines;
std::vector<Label> saLabels;
std::ptrdiff_t siDebugLinesShown = 0;  // Those added after the drawing wait for the next frame's.

void draw(DrawList& list, std::span<const Line> lines) {
  static const MaterialPtr sMaterial = Material::Create("DebugLine");
  list.BeginQuads(*sMaterial, {Queue::Overlay});
  for (const Line& line : lines) {
    // Both corners at one end share a position and differ only in `side`, so the quad has no width
    // of its own; the line's direction goes along for the material.
    const auto corner = [&](Vec3 end, float side) {
      return QuadVertex{end, line.color, {line.end - line.start, side}, {}, {}};
    };
    list.AddQuad({corner(line.start, -1), corner(line.start, 1), corner(line.end, 1), corner(line.end, -1)});
  }
}

void draw(DrawList& list, const Label& label) {
  static TextBlock sBlock;
  static UiMesh sGlyphs;
  sBlock.Break(label.text, {.fontSize = kfLabelFontSize});
  // The mesh is shared by all labels, so the previous one's glyphs must go first.
  sGlyphs.Clear();
  const Vec2 fraction = FractionOf(label.style.alignment);
  // The spare room is split by the alignment: a block 40 wide in an area of 100 starts 30 in for a
  // fraction of 0.5.
  const Vec2 corner = label.area.min + (label.area.size() - sBlock.size()) * fraction;
  const Rect ink = sBlock.Place(label.text, corner, fraction.x, sGlyphs);
  list.BeginQuads(*UiMesh::SharedMaterial(false), {std::numeric_limits<int>::max(), {}, DrawSpace::Screen});
  sGlyphs.Emit(list, Mat4{1}, label.style.textColor, 1);
  if (list.recordsTexts) NoteShownText(list, label.text, ink, Mat4{1}, DrawSpace::Screen, false);
}

}  // namespace

void Select(Ref<SceneObject> object) { sSelected = object; }

void DrawDebugLine(Vec3 start, Vec3 end, Color color) {
  if (Application::isEditor()) saDebugLines.push_back({start, end, color});
}

// Stays in force across components and frames until it is set again or the run ends.
void SetOverlayColor(Color color) { sOverlayColor = color; }

void DrawOverlayLine(Vec3 start, Vec3 end) {
  if (Application::isEditor()) saOverlayLines.push_back({start, end, sOverlayColor});
}

void DrawOverlayWireBox(Vec3 center, Vec3 size) {
  // A corner's bits tell on which axes it lies on the far side; an edge sets one more.
  const auto corner = [&](int bits) {
    // Bits 5 give (1, 0, 1), hence half the size up on x and z and down on y from the centre.
    return center + size * (Vec3{bits & 1, bits >> 1 & 1, bits >> 2} - 0.5f);
  };
  for (int bits = 0; bits < 8; ++bits) {
    for (const int axis : {1, 2, 4}) {
      // Going only from a clear bit to a set one draws each of the 12 edges once.
      if (!(bits & axis)) DrawOverlayLine(corner(bits), corner(bits | axis));
    }
  }
}

void DrawLabel(const Rect& area, std::string_view text, const LabelStyle& style) {
  if (Application::isEditor()) saLabels.push_back({area, std::string(text), style});
}

std::span<const Line> debugLines() { return saDebugLines; }
std::span<const Line> overlayLines() { return saOverlayLines; }

void BeginFrame() {
  // With 5 of 7 lines drawn, the first 5 go and 2 stay. The count returns to 0, so a frame without
  // a drawing in between drops nothing.
  saDebugLines.erase(saDebugLines.begin(), saDebugLines.begin() + std::exchange(siDebugLinesShown, 0));
}

void Draw(DrawList& list) {
  if (!Application::isEditor()) return;
  saOverlayLines.clear();
  saLabels.clear();
  // Before the drawing, so debug lines added by these passes still appear in this frame.
  World::RunOverlayPasses(sSelected);
  draw(list, saDebugLines);
  draw(list, saOverlayLines);
  for (const Label& label : saLabels) draw(list, label);
  siDebugLinesShown = std::ssize(saDebugLines);
}

void EndRun() {
  sSelected = nullptr;
  sOverlayColor = Colors::White;
  saDebugLines.clear();
  saOverlayLines.clear();
  saLabels.clear();
  siDebugLinesShown = 0;
}

}  // namespace Engine::Editor
