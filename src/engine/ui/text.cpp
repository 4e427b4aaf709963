/*
 * Breaks text into lines and places it when the mesh is populated, and keeps the block, its ink
 * and the settings used, against which staleness is judged. Preferred lengths are measured apart
 * from that, in a scratch block with a small cache, so asking for one leaves the shown layout
 * alone.
 */
#include "engine/ui/text.h"

namespace Engine {
namespace {
// Each step halves the range: between 12 and 28, seven steps leave 0.125.
constexpr int kiShrinkSteps = 7;
constexpr float kfTolerance = 0.05f;
}  // namespace

void Text::setText(std::string_view text) {
  if (text == msText) return;
  msText = text;
  // The cache compares formats but not texts, so it must be emptied here.
  maMeasurements = {};
  SetVerticesDirty();
}

Text::Settings Text::settings() const {
  const float wrapWidth = wraps ? rectTransform().width() : TextBlock::kfUnlimited;
  return {{fontStyle, fontSize, lineSpacing, wrapWidth}, minFontSize, alignment};
}

const TextBlock& Text::laidOut() {
  mesh();
  return mBlock;
}

bool Text::isClipped() {
  const TextBlock& block = laidOut();
  const Rect& rect = rectTransform().rect();
  if (mInk == Rect{}) return false;
  return block.splitsAWord() || block.size().x > rect.width() + kfTolerance ||
         mInk.min.y < rect.min.y - kfTolerance || mInk.max.y > rect.max.y + kfTolerance;
}

std::optional<float> Text::PreferredLength(Axis axis) {
  TextBlock::Format format = settings().format;
  // Without a wrap width in its format, a measured width stays valid when the rectangle is
  // resized.
  if (axis == Axis::Horizontal) format.wrapWidth = TextBlock::kfUnlimited;
  std::optional<Measurement>& known = maMeasurements[size_t(axis)];
  if (!known || known->format != format) {
    static TextBlock sScratch;
    sScratch.Break(msText, format);
    known = {format, sScratch.size()[int(axis)]};
  }
  return known->length;
}

void Text::breakToFit(Vec2 room) {
  const auto fitsAt = [&](float size) {
    TextBlock::Format format = mLaidOutWith.format;
    format.fontSize = size;
    mBlock.Break(msText, format);
    const Vec2 excess = mBlock.size() - room;
    return !mBlock.splitsAWord() && excess.x <= kfTolerance && excess.y <= kfTolerance;
  };
  if (fitsAt(fontSize) || minFontSize <= 0 || minFontSize >= fontSize) return;
  float small = minFontSize, large = fontSize;
  for (int step = 0; step < kiShrinkSteps; ++step) {
    const float middle = (small + large) / 2;
    (fitsAt(middle) ? small : large) = middle;
  }
  // The last size tried may have failed, so the block is broken again at the best one found, or at
  // the minimum if none did fit.
  fitsAt(small);
}

void Text::OnPopulateMesh(UiMesh& mesh) {
  const Rect& rect = rectTransform().rect();
  // Must come before breakToFit, which takes its format from here.
  mLaidOutWith = settings();
  breakToFit(rect.size());
  const Vec2 fraction = FractionOf(alignment);
  mesh.Clear();
  mInk = mBlock.Place(msText, rect.min + (rect.size() - mBlock.size()) * fraction, fraction.x, mesh);
}

void Text::noteText(DrawList& list, DrawSpace space) {
  // Called first because it brings mInk up to date for the next line.
  const bool clipped = isClipped();
  NoteShownText(list, msText, mInk, transform().localToWorld(), space, clipped);
}

}  // namespace Engine
