// Pixels read back from the renderer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace Engine {

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // Rows from the top.

  Color At(int x, int y) const;
  // Throws Error if the file cannot be written.
  void WritePng(const std::string& file) const;
};

}  // namespace Engine
