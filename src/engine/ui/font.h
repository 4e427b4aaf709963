// The typeface, in three weights. Lengths are in ems: multiply them by the font size.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/shapes.h"

struct FT_FaceRec_;

namespace Engine {

enum class FontStyle { Regular, SemiBold, Bold };

struct Glyph {
  float advance = 0;
  Rect ink;   // From the pen's place on the baseline. Empty for a space.
  Rect quad;  // The ink with the margin that its distance field needs.
  Rect uv;
};

class Font {
 public:
  // Opened on first use; a missing font is a FatalError.
  static Font& Get(FontStyle style);
  explicit Font(const std::string& file);

  // Null for a control character, and for one that the font lacks.
  const Glyph* FindGlyph(char32_t character);
  float ascent() const { return mfAscent; }
  float lineHeight() const { return mfLineHeight; }

 private:
  std::optional<Glyph> load(char32_t character);

  std::shared_ptr<FT_FaceRec_> mFace;
  float mfAscent = 0, mfLineHeight = 0;
  std::array<const Glyph*, 128> maAscii{};
  std::unordered_map<char32_t, std::optional<Glyph>> maGlyphs;
};

// Reads one character of UTF-8 and moves `index` past it. A malformed sequence reads as U+FFFD.
char32_t NextCharacter(std::string_view text, size_t& index);

}  // namespace Engine
