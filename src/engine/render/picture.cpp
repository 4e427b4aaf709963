/*
 * Looks up single pixels in a buffer of four bytes per pixel, and writes the whole buffer as a
 * PNG.
 */
#include "engine/render/picture.h"

#include <stb/stb_image_write.h>

#include <fstream>

#include "engine/core/errors.h"

namespace Engine {

Color Picture::At(int x, int y) const {
  if (x < 0 || x >= width || y < 0 || y >= height) throw IndexOutOfRangeError("pixel outside the picture");
  // In a picture 10 wide, pixel (3, 2) starts at byte 4 * (2 * 10 + 3) = 92.
  const uint8_t* pixel = &rgba[4 * (size_t(y) * size_t(width) + size_t(x))];
  return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Picture::WritePng(const std::string& file) const {
  std::ofstream out(file, std::ios::binary);
  const auto append = [](void* stream, void* bytes, int count) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
  };
  // Flushing here brings out a failed write that the stream's destructor would swallow.
  if (!stbi_write_png_to_func(append, &out, width, height, 4, rgba.data(), 4 * width) || !out.flush()) {
    throw Error("cannot write " + file);
  }
}

}  // namespace Engine
