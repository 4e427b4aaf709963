/*
 * Turns a text into lines, then into glyph patches. Break walks the text line by line and keeps
 * only offsets and widths; Place walks those offsets again, so it needs the very text last given
 * to Break. Both choose glyphs in the same way, which keeps measured and placed widths equal.
 * NoteShownText reports the placed area to the draw list in transformed corners.
 */
#include "engine/ui/text_block.h"

#include <algorithm>

namespace Engine {
namespace {

// So that a text given exactly the width it asked for does not wrap through rounding.
constexpr float kfSlack = 0.01f;

// Null for a control character that the font lacks, and where even the question mark is missing;
// callers then skip the character without advancing.
const Glyph* glyphOrSubstitute(Font& font, char32_t character) {
  const Glyph* glyph = font.FindGlyph(character);
  return glyph || character < U' ' ? glyph : font.FindGlyph(U'?');
}

}  // namespace

void TextBlock::Break(std::string_view text, const Format& format) {
  mFormat = format;
  maLines.clear();
  mbSplitsAWord = false;
  // An empty text still makes one empty line, as does a newline at the end, so the maximum below
  // has an element to find. Three lines of height 10 at spacing 1.5 measure 10 * (1 + 2 * 1.5) =
  // 40.
  for (size_t begin = 0; begin != std::string_view::npos;) begin = addLine(text, begin);
  const float lineHeight = Font::Get(format.style).lineHeight() * format.fontSize;
  mvSize = {std::ranges::max(maLines, {}, &Line::width).width,
            lineHeight * (1 + float(maLines.size() - 1) * format.lineSpacing)};
}

size_t TextBlock::addLine(std::string_view text, size_t begin) {
  Font& font = Font::Get(mFormat.style);
  Line& line = maLines.emplace_back(Line{begin, begin, 0});  // Without its trailing spaces.
  Line atLastBreak = line;
  size_t afterLastBreak = begin;
  float pen = 0;
  for (size_t next = begin; next < text.size();) {
    const size_t here = next;
    const char32_t character = NextCharacter(text, next);
    if (character == U'\n') return next;
    if (const Glyph* glyph = glyphOrSubstitute(font, character)) pen += glyph->advance * mFormat.fontSize;
    // A hyphen at the start of a line or after a space, as in "-5", gives no place to break.
    const bool followsInk = line.end == here && here > begin;
    if (character != U' ') {
      // The first inked character is taken however narrow the wrap width, so each call moves
      // forward and Break comes to an end.
      if (pen > mFormat.wrapWidth + kfSlack && line.end > begin) {
        if (atLastBreak.end == begin) {
          mbSplitsAWord = true;
          return here;
        }
        // With advances of 10 and a wrap width of 35, "ab cd" overflows at "c" (40): the line goes
        // back to "ab", width 20, and the next starts at offset 3, after the space.
        line = atLastBreak;
        return afterLastBreak;
      }
      line = {begin, next, pen};
    }
    if (character == U' ' || ((character == U'-' || character == U'/') && followsInk)) {
      atLastBreak = line;
      afterLastBreak = next;
    }
  }
  return std::string_view::npos;
}

Rect TextBlock::Place(std::string_view text, Vec2 bottomLeft, float alignment, UiMesh& mesh) const {
  Font& font = Font::Get(mFormat.style);
  const float em = mFormat.fontSize;
  // Starts inside out, so the first inked glyph sets all sides; if none comes, the width stays
  // negative and an empty Rect is returned.
  Rect ink{Vec2{kfUnlimited}, Vec2{-kfUnlimited}};
  Vec2 pen{0, bottomLeft.y + mvSize.y - font.ascent() * em};
  for (const Line& line : maLines) {
    pen.x = bottomLeft.x + (mvSize.x - line.width) * alignment;
    for (size_t next = line.begin; next < line.end;) {
      const Glyph* glyph = glyphOrSubstitute(font, NextCharacter(text, next));
      if (!glyph) continue;
      if (glyph->ink.width() > 0) {
        mesh.AddAtlasPiece({pen + glyph->quad.min * em, pen + glyph->quad.max * em}, glyph->uv);
        ink = {glm::min(ink.min, pen + glyph->ink.min * em), glm::max(ink.max, pen + glyph->ink.max * em)};
      }
      pen.x += glyph->advance * em;
    }
    pen.y -= font.lineHeight() * em * mFormat.lineSpacing;
  }
  return ink.width() >= 0 ? ink : Rect{};
}

void NoteShownText(DrawList& list, std::string_view text, const Rect& ink, const Mat4& localToWorld,
                   DrawSpace space, bool clipped) {
  const auto corner = [&](float x, float y) { return MultiplyPoint(localToWorld, {x, y, 0}); };
  const auto& [low, high] = ink;
  const std::array corners{corner(low.x, low.y), corner(low.x, high.y), corner(high.x, high.y),
                           corner(high.x, low.y)};
  if (corners[0] != corners[2]) list.NoteText({std::string(text), corners, space, clipped});
}

}  // namespace Engine
