/*
 * Loads characters from a font file and reserves a distance field in the atlas for each one that
 * has an outline. FindGlyph looks in its caches and calls load on a miss. load measures the glyph,
 * has a Tracer flatten the outline into edges, and queues a painter that holds them. paint runs
 * later, when the atlas is used: approach gives the distances and the crossing counts give the
 * sign. NextCharacter stands apart and splits UTF-8 text into characters.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <bit>
#include <filesystem>
#include <vector>

#include "engine/core/errors.h"
#include "engine/ui/atlas.h"

namespace Engine {
namespace {

constexpr std::string_view ksFolder = "/usr/share/fonts/opentype/inter/";
// In the order of FontStyle, whose value is the index.
constexpr std::array kaFiles{"Inter-Regular.otf", "Inter-SemiBold.otf", "Inter-Bold.otf"};
constexpr float kfTexelsPerEm = 64;
constexpr int kiStepsPerCurve = 8;
constexpr char32_t kiReplacement = 0xFFFD;

// Where Debian puts it, or else wherever another system has.
std::string locate(const char* fileName) {
  namespace fs = std::filesystem;
  const fs::path expected = fs::path(ksFolder) / fileName;
  std::error_code ignored;
  if (fs::exists(expected, ignored)) return expected;
  for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
    const auto options = fs::directory_options::skip_permission_denied;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, options, ignored)) {
      if (entry.path().filename() == fileName) return entry.path();
    }
  }
  // Opening this path then fails, and the error names it.
  return expected;
}

struct Edge {
  Vec2 from, to;
};

// Turns an outline into straight edges, in texels.
struct Tracer {
  Vec2 place(const FT_Vector* point) const { return Vec2{point->x, point->y} * scale - origin; }
  int LineTo(Vec2 point) {
    // An edge without length would make approach divide by zero.
    if (point != pen) edges.push_back({pen, point});
    pen = point;
    return 0;
  }
  int CurveTo(Vec2 b, Vec2 c, Vec2 d) {
    // A copy, because LineTo moves the pen at each step.
    const Vec2 a = pen;
    for (int step = 1; step <= kiStepsPerCurve; ++step) {
      const float t = float(step) / kiStepsPerCurve, s = 1 - t;
      LineTo(a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t));
    }
    return 0;
  }

  void Trace(FT_Outline& outline) {
    using Point = const FT_Vector*;
    // The shift and delta fields stay zero, so points arrive in unchanged font units. Each
    // callback returns 0 to let the walk go on.
    FT_Outline_Funcs steps{};
    steps.move_to = [](Point to, void* user) {
      auto& self = *static_cast<Tracer*>(user);
      self.pen = self.place(to);
      return 0;
    };
    steps.line_to = [](Point to, void* user) {
      auto& self = *static_cast<Tracer*>(user);
      return self.LineTo(self.place(to));
    };
    steps.conic_to = [](Point control, Point to, void* user) {
      auto& self = *static_cast<Tracer*>(user);
      const Vec2 pull = 2.0f * self.place(control), end = self.place(to);
      // The quadratic curve as a cubic one: from 0 to 6 with its control at 3, the two controls
      // are 2 and 4.
      return self.CurveTo((self.pen + pull) / 3.0f, (end + pull) / 3.0f, end);
    };
    steps.cubic_to = [](Point first, Point second, Point to, void* user) {
      auto& self = *static_cast<Tracer*>(user);
      return self.CurveTo(self.place(first), self.place(second), self.place(to));
    };
    FT_Outline_Decompose(&outline, &steps, this);
  }

  float scale;
  Vec2 origin;
  Vec2 pen{};
  std::vector<Edge> edges{};
};

// Lowers the squared distance of each texel within reach of the edge. Texel centres are whole coordinates.
void approach(const Edge& edge, glm::ivec2 size, std::span<float> squared) {
  const float reach = Atlas::kiSpread;
  const glm::ivec2 low = glm::max(glm::ceil(glm::min(edge.from, edge.to) - reach), 0.0f);
  const glm::ivec2 high = glm::min(glm::ivec2{glm::max(edge.from, edge.to) + reach}, size - 1);
  const Vec2 along = edge.to - edge.from, inverse = along / glm::dot(along, along);
  for (int y = low.y; y <= high.y; ++y) {
    float* row = squared.data() + y * size.x;
    for (int x = low.x; x <= high.x; ++x) {
      const float px = float(x) - edge.from.x, py = float(y) - edge.from.y;
      const float t = Clamp01(px * inverse.x + py * inverse.y);
      const float dx = px - along.x * t, dy = py - along.y * t;
      row[x] = std::min(row[x], dx * dx + dy * dy);
    }
  }
}

// Exact distances to the outline; the winding number along each row tells inside from outside.
void paint(std::span<const Edge> edges, glm::ivec2 size, std::span<float> depths) {
  // The square of the spread, so texels that no edge reaches come out as 6 or -6.
  std::ranges::fill(depths, float{Atlas::kiSpread * Atlas::kiSpread});
  std::vector<int> crossings(depths.size());
  for (const Edge& edge : edges) {
    approach(edge, size, depths);
    const auto& [from, to] = edge;
    // The upper end is left out, so a corner shared by two edges counts once: of edges from 2 to 5
    // and from 5 to 8, only the second takes row 5. A level edge takes no row.
    for (int y = int(std::ceil(std::min(from.y, to.y))); float(y) < std::max(from.y, to.y); ++y) {
      const float x = Lerp(from.x, to.x, InverseLerp(from.y, to.y, float(y)));
      // Counted at the first texel at or right of the crossing: 3.2 goes to 4. The margin that
      // load adds keeps this inside the row.
      crossings[size_t(y) * size_t(size.x) + size_t(int(std::ceil(x)))] += to.y > from.y ? 1 : -1;
    }
  }
  // A closed outline crosses a row as often upwards as downwards, so the sum is back at 0 by the
  // row's end and needs no reset.
  int winding = 0;
  for (size_t i = 0; i < depths.size(); ++i) {
    winding += crossings[i];
    depths[i] = winding != 0 ? std::sqrt(depths[i]) : -std::sqrt(depths[i]);
  }
}

// Each style gets a static font of its own, opened when that style is first asked for.
template <FontStyle Style>
Font& opened() {
  static Font sFont{locate(kaFiles[size_t(Style)])};
  return sFont;
}

}  // namespace

Font& Font::Get(FontStyle style) {
  if (style == FontStyle::Bold) return opened<FontStyle::Bold>();
  return style == FontStyle::SemiBold ? opened<FontStyle::SemiBold>() : opened<FontStyle::Regular>();
}

Font::Font(const std::string& file) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, file.c_str(), 0, &face) != 0) {
    FT_Done_FreeType(library);
    throw FatalError("cannot read the font " + file + " (it comes with the package fonts-inter)");
  }
  // Closing the library frees its faces too, so the face needs no call of its own.
  mFace.reset(face, [library](FT_Face) { FT_Done_FreeType(library); });
  mfAscent = float(face->ascender) / float(face->units_per_EM);
  mfLineHeight = float(face->height) / float(face->units_per_EM);
}

const Glyph* Font::FindGlyph(char32_t character) {
  const bool isAscii = character < maAscii.size();
  if (isAscii && maAscii[character]) return maAscii[character];
  auto found = maGlyphs.find(character);
  // A failed load is kept as an empty entry and not tried again. Map elements keep their addresses
  // as the map grows, so maAscii can hold pointers to them.
  if (found == maGlyphs.end()) found = maGlyphs.emplace(character, load(character)).first;
  const Glyph* glyph = found->second ? &*found->second : nullptr;
  if (isAscii) maAscii[character] = glyph;
  return glyph;
}

std::optional<Glyph> Font::load(char32_t character) {
  const FT_UInt index = character < U' ' ? 0 : FT_Get_Char_Index(mFace.get(), character);
  if (index == 0 || FT_Load_Glyph(mFace.get(), index, FT_LOAD_NO_SCALE) != 0) return std::nullopt;
  const float em = mFace->units_per_EM;
  Glyph glyph;
  glyph.advance = float(mFace->glyph->metrics.horiAdvance) / em;
  FT_Outline& outline = mFace->glyph->outline;
  // A space has only an advance and takes no room in the atlas.
  if (outline.n_points == 0) return glyph;

  FT_BBox box;
  // This box holds the control points too, so it may be larger than the ink but not smaller.
  FT_Outline_Get_CBox(&outline, &box);
  glyph.ink = {Vec2{box.xMin, box.yMin} / em, Vec2{box.xMax, box.yMax} / em};
  // Ink from 0.1 to 0.6 em spans 6.4 to 38.4 texels; rounded outwards and with the margin, that is
  // 0 to 45.
  const Vec2 low = glm::floor(glyph.ink.min * kfTexelsPerEm) - float{Atlas::kiSpread};
  const Vec2 high = glm::ceil(glyph.ink.max * kfTexelsPerEm) + float{Atlas::kiSpread};
  glyph.quad = {low / kfTexelsPerEm, high / kfTexelsPerEm};

  // The half texel puts texel centres on whole coordinates, as approach and paint expect.
  Tracer tracer{kfTexelsPerEm / em, low + 0.5f};
  tracer.Trace(outline);
  const glm::ivec2 size = high - low;
  // The painter owns the edges, since it runs after load has returned.
  glyph.uv = Atlas::Reserve(
      size, [edges = std::move(tracer.edges), size](std::span<float> depths) { paint(edges, size, depths); });
  return glyph;
}

// `index` must be below text.size(). The leading one bits of the first byte give the length: E2 82
// AC has three and reads as U+20AC.
char32_t NextCharacter(std::string_view text, size_t& index) {
  const auto lead = uint8_t(text[index++]);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kiReplacement;
  char32_t character = lead & (0x7FU >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks a sequence is not consumed, so the next call starts with it.
    if (index == text.size() || std::countl_one(uint8_t(text[index])) != 1) return kiReplacement;
    character = character << 6 | (uint8_t(text[index++]) & 0x3FU);
  }
  return character;
}

}  // namespace Engine
