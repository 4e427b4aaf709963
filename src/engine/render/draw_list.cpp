/*
 * Gathers a frame's meshes and quads as items, then sorts them by key and merges neighbours into
 * batches. The adding methods only append; Finish() makes the keys, batches, instances and quad
 * indices, so it runs once, after the last addition, and Clear() has to come before the next
 * frame. Items refer to models and quads by index, as those lists grow.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/host/screen.h"
#include "engine/render/camera.h"

namespace Engine {

void DrawList::Clear() {
  maItems.clear();
  maModels.clear();
  maQuads.clear();
  maTexts.clear();
  maKeys.clear();
  maBatches.clear();
  maInstances.clear();
  maQuadIndices.clear();
}

void DrawList::AddMesh(const Mesh& mesh, const Material& material, const Mat4& model) {
  if (mesh.data().triangles.empty()) return;
  const DrawOrder order{material.queue, MultiplyPoint(model, mesh.bounds().center)};
  maItems.push_back({&material, &mesh, order, uint32_t(maModels.size()), 1});
  maModels.push_back(model);
}

void DrawList::BeginQuads(const Material& material, const DrawOrder& order) {
  // Quads go to the run opened last, as the places of a run in maQuads must be contiguous.
  miOpenRun = maItems.size();
  maItems.push_back({&material, nullptr, order, uint32_t(maQuads.size()), 0});
}

void DrawList::AddFullScreenQuad(const Material& material) {
  BeginQuads(material, {std::numeric_limits<int>::max(), {}, DrawSpace::Screen});
  const auto corner = [](float u, float v) {
    return QuadVertex{{Vec2{u, v} * Screen::size(), 0}, Colors::White, {u, v, 0, 0}, {}, {}};
  };
  AddQuad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

DrawList::SortKey DrawList::keyOf(uint32_t index, Vec3 viewer) const {
  const Item& item = maItems[index];
  // Shifted so that negative queues sort first: -1 becomes 2147483647 and 0 becomes 2147483648.
  const auto queue = uint64_t(int64_t{item.order.queue} - std::numeric_limits<int>::min());
  SortKey key{uint64_t(item.order.space) << 32 | queue, 0, index};
  if (item.order.space == DrawSpace::Screen) return key;
  // Inverted below, so that the farthest comes first and nearer things blend over it.
  if (item.order.queue >= Queue::Transparent) {
    // Floats that are not negative order as their bits do.
    key.rank = ~std::bit_cast<uint32_t>(LengthSquared(item.order.position - viewer));
  } else {
    // Brings equal shaders and meshes next to each other, so that they can share a draw.
    key.rank = uint64_t(item.material->shader().index) << 48 | (item.mesh ? item.mesh->revision().id() : 0);
  }
  return key;
}

// Quads of a batch share one instance and so one set of colours; meshes bring their own colours
// with each instance.
bool DrawList::joinsLastBatch(const Item& item) const {
  if (maBatches.empty()) return false;
  const Batch& last = maBatches.back();
  return last.mesh == item.mesh && last.space == item.order.space &&
         last.material->SharesDrawWith(*item.material) &&
         (item.mesh || last.material->instanceColors() == item.material->instanceColors());
}

void DrawList::batch(const Item& item) {
  const bool joins = joinsLastBatch(item);
  if (!joins) {
    maBatches.push_back({item.material, item.mesh, item.order.space, uint32_t(maInstances.size()), 0,
                         uint32_t(maQuadIndices.size()), 0});
  }
  Batch& last = maBatches.back();
  if (item.mesh || !joins) {
    maInstances.push_back({item.mesh ? maModels[item.first] : Mat4{1}, item.material->instanceColors()});
    ++last.instanceCount;
  }
  if (item.mesh) return;
  for (uint32_t quad = item.first; quad < item.first + item.count; ++quad) {
    // Two triangles a quad: quad 2 has corners 8 to 11 and gives 8, 9, 10, 8, 10, 11.
    for (const uint32_t corner : {0U, 1U, 2U, 0U, 2U, 3U}) maQuadIndices.push_back(4 * quad + corner);
  }
  last.indexCount += 6 * item.count;
}

void DrawList::Finish(Vec3 viewer) {
  for (uint32_t i = 0; i < maItems.size(); ++i) {
    if (maItems[i].count > 0) maKeys.push_back(keyOf(i, viewer));
  }
  std::ranges::sort(maKeys);
  for (const SortKey& key : maKeys) batch(maItems[key.item]);
}

int DrawList::drawCallCount() const { return int(maBatches.size()) + (RenderSettings::sky ? 1 : 0); }

int DrawList::triangleCount() const {
  size_t indices = maQuadIndices.size() + (RenderSettings::sky ? 3 : 0);
  for (const Batch& batch : maBatches) {
    if (batch.mesh) indices += batch.mesh->data().triangles.size() * batch.instanceCount;
  }
  return int(indices / 3);
}

}  // namespace Engine
