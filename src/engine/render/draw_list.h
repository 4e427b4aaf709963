// What one frame shows, as plain data: components fill it, Finish sorts and batches it, and the renderer
// submits it once per eye. Nothing in it depends on the eye, so billboards are turned by their shader.
// Meshes and materials are borrowed until the frame has been presented.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine {

enum class DrawSpace : uint8_t {
  World,
  Screen,  // Pixels from the bottom left; drawn after the world, without depth, by queue alone.
};

// Where something falls in the drawing order. Things that tie are drawn in the order they were added.
struct DrawOrder {
  int queue = Queue::Blended;
  Vec3 position{};  // In the world; orders the transparent things of one queue.
  DrawSpace space = DrawSpace::World;
};

// A corner of a quad that is rebuilt every frame (particles, text, panels). Its shader sees the fields as
// aPosition, aColor, aUv, aUv1 and aTangent, and an identity model matrix.
struct QuadVertex {
  Vec3 position;
  Color color;
  Vec4 uv;
  Vec4 uv1;
  Vec4 tangent;
};
// Bottom left, top left, top right, bottom right.
using Quad = std::array<QuadVertex, 4>;

class DrawList {
 public:
  struct Instance {
    Mat4 model;
    std::array<Vec4, 3> colors;
  };
  // One draw call.
  struct Batch {
    const Material* material;
    const Mesh* mesh;  // Null for quads.
    DrawSpace space;
    uint32_t firstInstance, instanceCount;
    uint32_t firstIndex, indexCount;  // In quadIndices(), for quads.
  };
  // A text that can be seen, for tools and tests.
  struct ShownText {
    std::string text;
    std::array<Vec3, 4> corners;  // Of the inked area.
    DrawSpace space;
    bool clipped;  // It does not fit its rectangle.
  };

  void Clear();

  // In the material's queue, ordered by the centre of the mesh.
  void AddMesh(const Mesh& mesh, const Material& material, const Mat4& model);
  // The quads added next are drawn with this material. Neighbouring runs that can share a draw do.
  void BeginQuads(const Material& material, const DrawOrder& order);
  void AddQuad(const Quad& quad) {
    maQuads.push_back(quad);
    ++maItems[miOpenRun].count;
  }
  // Covers the whole view, in each eye, on top of everything.
  void AddFullScreenQuad(const Material& material);

  bool recordsTexts = false;
  // Call only while recordsTexts is set.
  void NoteText(ShownText text) { maTexts.push_back(std::move(text)); }

  void Finish(Vec3 viewer);
  std::span<const Batch> batches() const { return maBatches; }
  std::span<const Instance> instances() const { return maInstances; }
  std::span<const Quad> quads() const { return maQuads; }
  std::span<const uint32_t> quadIndices() const { return maQuadIndices; }
  std::span<const ShownText> texts() const { return maTexts; }
  // Both count the sky.
  int drawCallCount() const;
  int triangleCount() const;

 private:
  struct Item {
    const Material* material;
    const Mesh* mesh;
    DrawOrder order;
    uint32_t first, count;  // In maModels or maQuads.
  };
  struct SortKey {
    uint64_t stage;  // Space and queue.
    uint64_t rank;   // Within the stage.
    uint32_t item;
    auto operator<=>(const SortKey&) const = default;
  };

  SortKey keyOf(uint32_t index, Vec3 viewer) const;
  bool joinsLastBatch(const Item& item) const;
  void batch(const Item& item);

  std::vector<Item> maItems;
  size_t miOpenRun = 0;
  std::vector<Mat4> maModels;
  std::vector<Quad> maQuads;
  std::vector<ShownText> maTexts;
  std::vector<SortKey> maKeys;
  std::vector<Batch> maBatches;
  std::vector<Instance> maInstances;
  std::vector<uint32_t> maQuadIndices;
};

}  // namespace Engine
