/*
 * Turns a cell number into the texture coordinates of the cell's four corners and writes them to
 * the caller's buffer. The room is checked before the first write, so a call that throws leaves
 * the buffer as it was.
 */
#include "toolkit/meshes/texture_sheet.h"

#include "engine/core/errors.h"

namespace Common {

TextureSheet::TextureSheet(int xCells, int yCells, int dimensionsX, int dimensionsY)
    : miXCells(xCells), miYCells(yCells) {
  if (xCells < 1 || yCells < 1 || dimensionsX < xCells || dimensionsY < yCells) {
    throw ArgumentOutOfRangeError("a texture sheet needs at least one cell, and a pixel for each");
  }
  mvCellSize = 1.0f / Vec2{miXCells, miYCells};
}

void TextureSheet::SetQuadUVs(int index, std::span<Vec2> uvBuffer, size_t startIndex) const {
  for (const Vec2 corner : cornersOf(index, uvBuffer.size(), startIndex)) uvBuffer[startIndex++] = corner;
}

void TextureSheet::SetQuadUVs(int index, std::span<Vec3> uvBuffer, size_t startIndex) const {
  for (const Vec2 corner : cornersOf(index, uvBuffer.size(), startIndex))
    uvBuffer[startIndex++] = {corner, 0};
}

std::array<Vec2, 4> TextureSheet::cornersOf(int index, size_t bufferSize, size_t startIndex) const {
  // The first test keeps the unsigned subtraction in the second from wrapping round.
  if (startIndex > bufferSize || bufferSize - startIndex < 4) {
    throw IndexOutOfRangeError("the buffer has no room for four corners");
  }
  // On a sheet of 4 by 2 cells, index 5 is column 1 of row 1: u runs from 0.25 to 0.5, and v from
  // 0.5 down to 0.
  const int column = index % miXCells, row = index / miXCells;
  const float left = float(column) / float(miXCells), right = left + mvCellSize.x;
  const float top = 1 - float(row) / float(miYCells), bottom = top - mvCellSize.y;
  return {{{left, top}, {left, bottom}, {right, top}, {right, bottom}}};
}

}  // namespace Common
