/*
 * Packs rectangles into rows, left to right and then upwards, and paints them later. Reserve hands
 * out a place at once and queues the painter. The texture's beforeUse hook then runs the queue and
 * turns depths into grey bytes.
 */
#include "engine/ui/atlas.h"

#include <algorithm>
#include <utility>

#include "engine/core/errors.h"

namespace Engine::Atlas {
namespace {

struct Job {
  glm::ivec2 corner, size;
  Painter painter;
};

std::vector<Job> saJobs;
glm::ivec2 svNextCorner;
int siShelfHeight = 0;

void paintWaitingJobs() {
  if (saJobs.empty()) return;
  const std::span<uint8_t> pixels = texture()->Edit();
  std::vector<float> depths;
  for (const auto& [corner, size, painter] : saJobs) {
    // The buffer may still hold the last job's values, so a painter must write every texel.
    depths.resize(size_t(size.x) * size_t(size.y));
    painter(depths);
    const float* depth = depths.data();
    for (int y = corner.y; y < corner.y + size.y; ++y) {
      for (uint8_t& pixel : pixels.subspan(size_t(y) * kiSide + size_t(corner.x), size_t(size.x))) {
        // Depth 0 becomes 128, 6 or more 255, and -6 or less 0.
        pixel = uint8_t(std::lrint(Clamp01(0.5f + *depth++ / (2 * kiSpread)) * 255));
      }
    }
  }
  saJobs.clear();
}

}  // namespace

Rect Reserve(glm::ivec2 size, Painter painter) {
  // The next row starts at x 0, above the tallest piece of this one, and its height counts afresh.
  if (svNextCorner.x + size.x > kiSide) svNextCorner = {0, svNextCorner.y + std::exchange(siShelfHeight, 0)};
  const glm::ivec2 corner = svNextCorner;
  if (corner.y + size.y > kiSide) throw Error("the glyph atlas is full");
  // The extra texel keeps neighbours apart.
  svNextCorner.x += size.x + 1;
  siShelfHeight = std::max(siShelfHeight, size.y + 1);
  saJobs.push_back({corner, size, std::move(painter)});
  return {Vec2{corner} / float{kiSide}, Vec2{corner + size} / float{kiSide}};
}

const TexturePtr& texture() {
  static const TexturePtr sTexture = [] {
    auto atlas = std::make_shared<Texture>(kiSide, kiSide, Texture::Format::Grey);
    atlas->beforeUse = paintWaitingJobs;
    return atlas;
  }();
  return sTexture;
}

}  // namespace Engine::Atlas
