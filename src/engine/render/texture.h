// A picture that shaders sample, filtered and clamped at its edges. Row 0 is at v = 0.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/revision.h"

namespace Engine {

class Texture {
 public:
  enum class Format { Grey = 1, Rgba = 4 };  // The value is the bytes per pixel.

  Texture(int width, int height, Format format, bool hasMipmaps = false)
      : miWidth(width), miHeight(height), meFormat(format), mbHasMipmaps(hasMipmaps) {}

  int width() const { return miWidth; }
  int height() const { return miHeight; }
  Format format() const { return meFormat; }
  bool hasMipmaps() const { return mbHasMipmaps; }
  const Revision& revision() const { return mRevision; }

  std::span<const uint8_t> pixels() const { return maPixels; }  // Empty until first edited.
  std::span<uint8_t> Edit() {
    mRevision.Advance();
    maPixels.resize(size_t(miWidth) * size_t(miHeight) * size_t(meFormat));
    return maPixels;
  }

  // Shaders receive it as the float "<property name>Bias".
  float mipmapBias = 0;
  // Called before each use by the renderer, so that pixels nobody looks at need never be made.
  std::function<void()> beforeUse;

 private:
  int miWidth, miHeight;
  Format meFormat;
  bool mbHasMipmaps;
  std::vector<uint8_t> maPixels;
  Revision mRevision;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace Engine
