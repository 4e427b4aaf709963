// A label in the world, in its xy plane and read from -z. It shows its material's "_Color" plus
// "_EmissionColor", with the alpha of the first. Labels share one draw whatever their colours, as long as
// nothing else in their material's queue lies between them.
#pragma once

#include <string>

#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_block.h"

namespace Engine {

enum class TextAlignment { Left, Center, Right };

class TextMesh : public Renderer {
 public:
  // An em is fontSize times characterSize times this, in local units.
  static constexpr float kfUnitsPerPoint = 0.1f;

  explicit TextMesh(std::string_view text = {});

  const std::string& text() const { return msText; }
  void setText(std::string_view text);
  Font& font() const { return Font::Get(fontStyle); }
  // One quad for each glyph, with normals.
  const Mesh& mesh();

  void OnDraw(DrawList& list) override;

  FontStyle fontStyle = FontStyle::Regular;
  float fontSize = 10;
  float characterSize = 1;
  float lineSpacing = 1;
  TextAlignment alignment = TextAlignment::Center;  // Of the lines among themselves.
  TextAnchor anchor = TextAnchor::MiddleCenter;     // The point of the text that sits at the Transform.
  Color color = Colors::White;                      // Multiplies the material's.
  // If set, it draws the glyphs, and gets the label's colour as aColor; labels that have the same share a
  // draw.
  MaterialPtr glyphMaterial;

 private:
  struct Settings {
    TextBlock::Format format;
    TextAlignment alignment;
    TextAnchor anchor;
    bool operator==(const Settings&) const = default;
  };

  void layOut();

  std::string msText;
  std::optional<Settings> mLaidOutWith;
  TextBlock mBlock;
  UiMesh mGlyphs;
  Rect mInk;
  std::optional<Mesh> mMesh;
};

}  // namespace Engine
