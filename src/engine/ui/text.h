// Words in a rectangle on a canvas. They are laid out again only when something has changed.
#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_block.h"

namespace Engine {

class Text : public Graphic {
 public:
  explicit Text(std::string_view text = {}) : msText(text) { raycastTarget = false; }

  // UTF-8. Setting the same text again costs a comparison.
  const std::string& text() const { return msText; }
  void setText(std::string_view text);
  Font& font() const { return Font::Get(fontStyle); }

  // As laid out in the rectangle now.
  float shownFontSize() { return laidOut().format().fontSize; }
  int lineCount() { return laidOut().lineCount(); }
  // It runs over its rectangle (it is drawn all the same), or a word had to be split.
  bool isClipped();

  // At the full font size: the width without wrapping, the height at the present width.
  std::optional<float> PreferredLength(Axis axis) override;
  void OnPopulateMesh(UiMesh& mesh) override;

  FontStyle fontStyle = FontStyle::Regular;
  float fontSize = 16;
  float minFontSize = 0;  // If positive, the text shrinks as far as this in order to fit.
  float lineSpacing = 1;  // In line heights.
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wraps = true;

 protected:
  bool isMeshStale() const override { return mLaidOutWith != settings(); }
  void noteText(DrawList& list, DrawSpace space) override;

 private:
  struct Settings {
    TextBlock::Format format;
    float minFontSize;
    TextAnchor alignment;
    bool operator==(const Settings&) const = default;
  };
  struct Measurement {
    TextBlock::Format format;
    float length;
  };

  Settings settings() const;
  const TextBlock& laidOut();
  void breakToFit(Vec2 room);

  std::string msText;
  TextBlock mBlock;
  Rect mInk;
  Settings mLaidOutWith{};
  std::array<std::optional<Measurement>, 2> maMeasurements;
};

}  // namespace Engine
