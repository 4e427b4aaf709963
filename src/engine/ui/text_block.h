// A text broken into lines and measured, for Text and TextMesh.
#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "engine/ui/font.h"
#include "engine/ui/ui_mesh.h"

namespace Engine {

class TextBlock {
 public:
  static constexpr float kfUnlimited = std::numeric_limits<float>::infinity();

  struct Format {
    FontStyle style = FontStyle::Regular;
    float fontSize = 0;
    float lineSpacing = 1;
    float wrapWidth = kfUnlimited;
    bool operator==(const Format&) const = default;
  };

  // Lines end at newlines, and where they would grow too wide: at a space, after a hyphen or a slash (as in a
  // folder's path), or as a last resort inside a word.
  void Break(std::string_view text, const Format& format);
  Vec2 size() const { return mvSize; }
  int lineCount() const { return int(maLines.size()); }
  bool splitsAWord() const { return mbSplitsAWord; }
  const Format& format() const { return mFormat; }

  // Adds the glyphs of the text last broken. `alignment` places each line in the block, 0 left to 1 right.
  // Answers with the inked area.
  Rect Place(std::string_view text, Vec2 bottomLeft, float alignment, UiMesh& mesh) const;

 private:
  struct Line {
    size_t begin, end;
    float width;
  };

  // Adds the line that starts at `begin`, and answers with the start of the next, or npos.
  size_t addLine(std::string_view text, size_t begin);

  Format mFormat;
  std::vector<Line> maLines;
  Vec2 mvSize;
  bool mbSplitsAWord = false;
};

// Tells tools and tests of a text that can be seen.
void NoteShownText(DrawList& list, std::string_view text, const Rect& ink, const Mat4& localToWorld,
                   DrawSpace space, bool clipped);

}  // namespace Engine
