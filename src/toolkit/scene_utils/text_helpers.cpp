/*
 * Text sizes come from adding up glyph advances in units of the font size. Scaling by the font
 * size gives the result for interface texts, and text meshes are scaled on to world units. The
 * functions for one line cut it out first and measure it in the same way. The rest prepares
 * labels, by placing a new one or changing its material's shader.
 */
#include "toolkit/scene_utils/text_helpers.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "foundation/math/data_string.h"
#include "foundation/streams/utf8.h"

namespace Common::GameObjectHelper {
namespace {

// The sum of the advances, and the highest top.
Vec2 measure(std::string_view text, Font& font, float fontSize) {
  Vec2 ems;
  // A character without a glyph adds nothing. Advances of 0.5 and 0.6 with tops of 0.7 and 0.5
  // give (1.1, 0.7), which is (22, 14) at font size 20.
  for (const char32_t character : Utf8::Decode(text)) {
    if (const Glyph* glyph = font.FindGlyph(character))
      ems = {ems.x + glyph->advance, std::max(ems.y, glyph->ink.max.y)};
  }
  return ems * fontSize;
}

std::string lineOf(std::string_view text, int index) { return DataString{text, '\n'}[index]; }

float unitsPerPoint(const TextMesh& mesh) { return mesh.characterSize * TextMesh::kfUnitsPerPoint; }

}  // namespace

Vec2 GetTextMeshSize(const TextMesh& mesh) {
  const Vec2 size = measure(mesh.text(), mesh.font(), mesh.fontSize);
  // An empty text counts as one line, and a break at the end adds an empty line.
  const auto lines = float(1 + std::ranges::count(mesh.text(), '\n'));
  // With a top of 14, a spacing of 2 and three lines the height is (14 + 2) * 3 = 48 before
  // scaling.
  return Vec2{size.x, (size.y + mesh.lineSpacing) * lines} * unitsPerPoint(mesh);
}

Vec2 GetTextLineSize(const TextMesh& mesh, int lineIndex) {
  return measure(lineOf(mesh.text(), lineIndex), mesh.font(), mesh.fontSize) * unitsPerPoint(mesh);
}

float GetUITextLineWidth(const Text& text, int lineIndex) {
  return measure(lineOf(text.text(), lineIndex), text.font(), text.fontSize).x;
}

MaterialPtr AssignShaderToTextMeshMaterial(TextMesh& textMesh, std::string_view shaderProgram) {
  const Shader* shader = Shader::Find(shaderProgram);
  // Checked before the material is touched, so an unknown name leaves the label as it was.
  if (!shader)
    throw MissingObjectError("missing object: there is no shader \"" + std::string(shaderProgram) + '"');
  textMesh.material()->setShader(*shader);
  return textMesh.material();
}

TextMesh& SetupTextMesh(SceneObject& textGameObject, TextAlignment textAlignment, TextAnchor textAnchor,
                        float fontSize, float characterSize, Transform* parent) {
  Transform& transform = textGameObject.transform();
  // The parent comes first, because keeping the world placement adjusts the local rotation and
  // scale, which the next two calls then reset.
  transform.SetParent(parent, Keep::World);
  transform.setLocalRotation({});
  transform.setLocalScale(1);
  auto& textMesh = textGameObject.Add<TextMesh>();
  textMesh.alignment = textAlignment;
  textMesh.anchor = textAnchor;
  textMesh.fontSize = fontSize;
  textMesh.characterSize = characterSize;
  return textMesh;
}

}  // namespace Common::GameObjectHelper
