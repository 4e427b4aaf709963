// Measures texts by their glyphs, and sets up labels in the world. A line that a text lacks throws
// IndexOutOfRangeError.
#pragma once

#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"
#include "foundation/prelude.h"

namespace Common::GameObjectHelper {

// The width is that of all the lines end to end; each line counts as high as the tallest glyph.
Vec2 GetTextMeshSize(const TextMesh& mesh);
// The height is that of the tallest glyph above the baseline.
Vec2 GetTextLineSize(const TextMesh& mesh, int lineIndex);
float GetUITextLineWidth(const Text& text, int lineIndex);

// Answers with the label's own material. Throws MissingObjectError for an unknown shader.
MaterialPtr AssignShaderToTextMeshMaterial(TextMesh& textMesh, std::string_view shaderProgram);
// The object keeps its place in the world, and takes the parent's rotation and scale.
TextMesh& SetupTextMesh(SceneObject& textGameObject, TextAlignment textAlignment, TextAnchor textAnchor,
                        float fontSize, float characterSize, Transform* parent);

}  // namespace Common::GameObjectHelper
