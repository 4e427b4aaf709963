/*
 * Lays a label out only when it is needed. The settings are public fields that change without
 * notice, so mesh() and OnDraw() both go through layOut(), which compares them with those last
 * used. The glyph patches serve both ways out: OnDraw emits them as quads, and mesh() builds a
 * Mesh from them once and keeps it until the next layout.
 */
#include "engine/ui/text_mesh.h"

namespace Engine {

TextMesh::TextMesh(std::string_view text) : msText(text) { setSharedMaterial(UiMesh::SharedMaterial(true)); }

void TextMesh::setText(std::string_view text) {
  if (text == msText) return;
  msText = text;
  // Settings do not hold the text, so forgetting them is what forces a new layout.
  mLaidOutWith.reset();
}

void TextMesh::layOut() {
  const Settings settings{
      {fontStyle, fontSize * characterSize * kfUnitsPerPoint, lineSpacing}, alignment, anchor};
  if (mLaidOutWith == settings) return;
  mLaidOutWith = settings;
  mBlock.Break(msText, settings.format);
  mGlyphs.Clear();
  // Left, Center and Right count 0, 1 and 2, which halve to the 0, 0.5 and 1 that Place expects.
  mInk = mBlock.Place(msText, -mBlock.size() * FractionOf(anchor), float(alignment) / 2, mGlyphs);
  mMesh.reset();
}

const Mesh& TextMesh::mesh() {
  layOut();
  if (mMesh) return *mMesh;
  MeshData& data = mMesh.emplace().Edit();
  for (const UiMesh::Patch& glyph : mGlyphs.patches) {
    const int first = int(data.vertices.size());
    for (const int corner : {0, 1, 2, 0, 2, 3}) data.triangles.push_back(first + corner);
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
      data.vertices.emplace_back(glyph.area.min + glyph.area.size() * corner, 0);
      data.uv.push_back(glyph.points.min + glyph.points.size() * corner);
      data.normals.push_back(-kvForward);
    }
  }
  return *mMesh;
}

void TextMesh::OnDraw(DrawList& list) {
  const Material* own = sharedMaterial().get();
  if (!own) return;
  layOut();
  const Material* drawn = UiMesh::SharedMaterial(own->state.depth != RenderState::Depth::Off).get();
  Color shown = color;
  // With the same shader, the material's colours go into the vertices and the shared material
  // draws, so differently coloured labels can share a run. Another shader keeps its own material
  // and gets the plain colour.
  if (&own->shader() == &drawn->shader()) {
    const Vec4 base = own->instanceColors()[0], glow = own->instanceColors()[1];
    shown = shown * Color{base.r + glow.r, base.g + glow.g, base.b + glow.b, base.a};
  } else {
    drawn = own;
  }
  if (glyphMaterial) drawn = glyphMaterial.get();
  const Mat4& frame = transform().localToWorld();
  list.BeginQuads(*drawn, {(glyphMaterial ? drawn : own)->queue, frame[3]});
  mGlyphs.Emit(list, frame, shown, 1);
  if (list.recordsTexts && shown.a >= UiMesh::kfFaintestReadable) {
    NoteShownText(list, msText, mInk, frame, DrawSpace::World, false);
  }
}

}  // namespace Engine
