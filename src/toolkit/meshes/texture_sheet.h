// A texture of equal cells, numbered row by row from the top left.
#pragma once

#include <array>
#include <span>

#include "engine/math/vectors.h"
#include "foundation/prelude.h"

namespace Common {

class TextureSheet {
 public:
  // The dimensions are in pixels. Throws ArgumentOutOfRangeError without a cell, or a pixel for each.
  TextureSheet(int xCells, int yCells, int dimensionsX, int dimensionsY);

  // Writes the cell's top left, bottom left, top right and bottom right corner, from `startIndex` on.
  void SetQuadUVs(int index, std::span<Vec2> uvBuffer, size_t startIndex) const;
  void SetQuadUVs(int index, std::span<Vec3> uvBuffer, size_t startIndex) const;

 private:
  std::array<Vec2, 4> cornersOf(int index, size_t bufferSize, size_t startIndex) const;

  int miXCells, miYCells;
  Vec2 mvCellSize;  // In texture coordinates.
};

}  // namespace Common
