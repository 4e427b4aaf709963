// The renderer's copies of shaders, meshes and textures on the graphics side. For the renderer only.
#pragma once

#include <epoxy/gl.h>

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine::Gl {

// Owns one OpenGL object.
class Name {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

  explicit Name(Kind kind);
  ~Name();
  Name(const Name&) = delete;
  Name& operator=(const Name&) = delete;

  operator GLuint() const { return miName; }

 private:
  Kind meKind;
  GLuint miName = 0;
};

// The locations that Common.glsl gives its inputs.
enum Attribute : GLuint { Position, Normal, Tangent, VertexColor, Uv, Uv1, FirstInstanceColumn };

void PointAttribute(GLuint location, int floats, size_t stride, size_t offset);

struct Program {
  struct Uniform {
    std::string name;
    GLint location;
    GLenum type;
    GLint count;
    GLint biasLocation;  // For a sampler.
  };

  explicit Program(const Shader& shader);

  Name name{Name::Kind::Program};
  std::vector<Uniform> uniforms;  // Those that a material fills.
};

struct MeshBuffers {
  void Upload(const Mesh& mesh);

  Name vertexArray{Name::Kind::VertexArray};
  Name vertices{Name::Kind::Buffer};
  Name indices{Name::Kind::Buffer};
  GLsizei indexCount = 0;
};

struct TextureImage {
  void Upload(const Texture& texture);

  Name name{Name::Kind::Texture};
};

// Uploads a resource when it is new or has changed, and forgets those that have long gone unused.
template <class Copy>
class Cache {
 public:
  template <class Resource>
  const Copy& Get(const Resource& resource) {
    Entry& entry = maEntries[resource.revision().id()];
    entry.used = true;
    if (std::exchange(entry.version, resource.revision().version()) != resource.revision().version()) {
      entry.copy.Upload(resource);
    }
    return entry.copy;
  }

  void DropUnused() {
    for (auto entry = maEntries.begin(); entry != maEntries.end();) {
      entry = std::exchange(entry->second.used, false) ? std::next(entry) : maEntries.erase(entry);
    }
  }

 private:
  struct Entry {
    Copy copy;
    uint64_t version = 0;
    bool used = false;
  };
  std::unordered_map<uint64_t, Entry> maEntries;
};

}  // namespace Engine::Gl
