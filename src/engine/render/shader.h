// A program from assets/Shaders/<name>.glsl, with the drawing state and properties that it declares.
//
// The file is compiled twice after assets/Shaders/Common.glsl (which lists the inputs), with VERTEX or
// FRAGMENT defined. These lines are read here:
//   #pragma blend off|alpha|premultiplied|add     (off)
//   #pragma depth write|test|off                  (write; write also tests)
//   #pragma cull back|front|off                   (back)
//   #pragma queue N                               (2000 when opaque, 3000 when blended)
//   #pragma property NAME X [Y Z W]               a material property and its default
//   #include "Other.glsl"
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vectors.h"

namespace Engine {

// Lower queues are drawn first. From Transparent on, things of one queue are drawn far to near.
namespace Queue {
inline constexpr int Opaque = 2000;
inline constexpr int Transparent = 2500;
inline constexpr int Blended = 3000;
inline constexpr int Overlay = 4000;
}  // namespace Queue

struct RenderState {
  enum class Blend : uint8_t { Off, Alpha, Premultiplied, Add };
  enum class Depth : uint8_t { Write, Test, Off };
  enum class Cull : uint8_t { Back, Front, Off };

  Blend blend = Blend::Off;
  Depth depth = Depth::Write;
  Cull cull = Cull::Back;
  bool operator==(const RenderState&) const = default;
};

struct Shader {
  struct Property {
    std::string name;
    Vec4 value;
  };

  // Read once and kept for the whole run; needs no OpenGL. Find answers null for an unknown name.
  static const Shader* Find(std::string_view name);
  // A missing shader is a missing asset: FatalError.
  static const Shader& Require(std::string_view name);
  // Every shader read so far, in order of loading.
  static std::span<const Shader* const> Loaded();

  int index = 0;  // In order of loading.
  std::string name;
  std::string source;
  RenderState state;
  int queue = Queue::Opaque;
  std::vector<Property> properties;
  // Below assets/Shaders: its own, and those it includes.
  std::vector<std::string> files;
  // Where each line of the source comes from, so that a compiler's complaint can name the file.
  struct Place {
    int file = 0;  // In files.
    int line = 0;  // From 1.
  };
  std::vector<Place> origins;
};

}  // namespace Engine
