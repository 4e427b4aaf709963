// Line segments as quads without width, which the shader "Line" widens on the screen.
#pragma once

#include <array>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "foundation/math/geometry.h"

namespace Common::Meshes {

class LineMesh {
 public:
  struct RenderableLine {
    RenderableLine(Vec3 from, Vec3 to, Color fromColor = Colors::White, Color toColor = Colors::White)
        : start(from), end(to), direction((to - from) * 10.0f), startColor(fromColor), endColor(toColor) {}

    std::array<Vec3, 4> ToQuad() const { return {start, start, end, end}; }

    Vec3 start, end;
    Vec3 direction;
    Color startColor, endColor;
  };

  // A dynamic line mesh can be built again, with at most as many lines as the first time. Any other must be
  // cleared before it is used again.
  LineMesh(size_t lineCount, bool isDynamic);

  const MeshPtr& mesh() const { return mMesh; }

  void AddLine(Vec3 s, Vec3 e, Color startColor = Colors::White, Color endColor = Colors::White);
  void AddLine(const Line3& line, Color startColor = Colors::White, Color endColor = Colors::White) {
    AddLine(line.start(), line.end(), startColor, endColor);
  }
  void BuildMesh();
  void Clear();

 private:
  void requireOpen() const;

  MeshPtr mMesh = Mesh::Create();
  std::vector<RenderableLine> maLines;
  bool mbIsDynamic;
  bool mbArraysBuilt = false;
  size_t miFirstLineCount = 0;
};

// Tells a line material the shape of the screen. A null material is skipped.
void FeedAspectRatio(const MaterialPtr& material);

}  // namespace Common::Meshes
