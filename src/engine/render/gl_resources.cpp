/*
 * Turns shaders, meshes and textures into OpenGL objects. Building a program compiles one source
 * once per stage, links it, then lists the uniforms to fill; failure at either step throws, with
 * places in the log traced back to source files. Uploads replace the whole contents of objects
 * already owned, so they can be repeated when a resource changes. Constructors, uploads and
 * destructors all call OpenGL and need the context current.
 */
#include "engine/render/gl_resources.h"

#include <algorithm>
#include <array>
#include <regex>
#include <string>

#include <fmt/core.h>

#include "engine/core/errors.h"

namespace Engine::Gl {
namespace {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec4 tangent;
  Color color = Colors::White;
  Vec2 uv;
  Vec4 uv1;
};

// A channel of the wrong length is skipped whole: with 4 vertices and 3 normals, every normal
// keeps its default.
template <class Value>
void interleave(std::vector<MeshVertex>& vertices, const std::vector<Value>& channel,
                Value MeshVertex::*field) {
  if (channel.size() != vertices.size()) return;
  for (size_t i = 0; i < channel.size(); ++i) vertices[i].*field = channel[i];
}

// Before the shader's own source: the version, and the stage's definition.
constexpr int kiLinesBeforeSource = 2;

// Where the compiler gives a place as "0:line(column)", it names the file and its line instead.
std::string namingFiles(const Shader& shader, const std::string& log) {
  static const std::regex sPlace(R"(\b0:(\d+)\((\d+)\))");
  std::string named;
  auto rest = log.cbegin();
  for (std::sregex_iterator place(log.cbegin(), log.cend(), sPlace), end; place != end; ++place) {
    // The compiler counts from 1 and sees the two added lines first, so "0:5(12)" gives 5 - 2 - 1
    // = 2, the third line of the source. A place within the added lines wraps round to a huge
    // number, fails the range test and stays in the log as it was.
    const size_t line = std::stoul((*place)[1]) - kiLinesBeforeSource - 1;
    if (line >= shader.origins.size()) continue;
    const Shader::Place origin = shader.origins[line];
    named.append(rest, (*place)[0].first);
    named += fmt::format("{}:{}({})", shader.files[size_t(origin.file)], origin.line, (*place)[2].str());
    rest = (*place)[0].second;
  }
  return named.append(rest, log.cend());
}

// Compile and link failures both end here. Newlines become spaces, so the message stays on one
// line.
[[noreturn]] void fail(const Shader& shader, const std::array<char, 1024>& log) {
  std::string reason = namingFiles(shader, log.data());
  std::ranges::replace(reason, '\n', ' ');
  throw FatalError("the shader " + shader.name + " does not compile: " + reason);
}

// Both stages share one source, and the define picks the stage. It follows the version line, which
// GLSL wants first.
void attach(GLuint program, const Shader& shader, GLenum stage, const char* define) {
  const GLuint compiled = glCreateShader(stage);
  const std::array<const char*, 3> parts{"#version 330 core\n", define, shader.source.c_str()};
  glShaderSource(compiled, GLsizei(parts.size()), parts.data(), nullptr);
  glCompileShader(compiled);
  GLint succeeded = 0;
  glGetShaderiv(compiled, GL_COMPILE_STATUS, &succeeded);
  std::array<char, 1024> log{};
  glGetShaderInfoLog(compiled, GLsizei(log.size()), nullptr, log.data());
  glAttachShader(program, compiled);
  // An attached shader is only marked for deletion and goes when the program does. Marking it
  // before the check means that a throw leaks nothing: the program's Name is already built, so its
  // destructor runs.
  glDeleteShader(compiled);
  if (!succeeded) fail(shader, log);
}

}  // namespace

Name::Name(Kind kind) : meKind(kind) {
  if (kind == Kind::Buffer) glGenBuffers(1, &miName);
  if (kind == Kind::VertexArray) glGenVertexArrays(1, &miName);
  if (kind == Kind::Texture) glGenTextures(1, &miName);
  if (kind == Kind::Framebuffer) glGenFramebuffers(1, &miName);
  if (kind == Kind::Renderbuffer) glGenRenderbuffers(1, &miName);
  if (kind == Kind::Program) miName = glCreateProgram();
}

Name::~Name() {
  if (meKind == Kind::Buffer) glDeleteBuffers(1, &miName);
  if (meKind == Kind::VertexArray) glDeleteVertexArrays(1, &miName);
  if (meKind == Kind::Texture) glDeleteTextures(1, &miName);
  if (meKind == Kind::Framebuffer) glDeleteFramebuffers(1, &miName);
  if (meKind == Kind::Renderbuffer) glDeleteRenderbuffers(1, &miName);
  if (meKind == Kind::Program) glDeleteProgram(miName);
}

// Records the layout, and the buffer now bound to GL_ARRAY_BUFFER, in the bound vertex array, so
// both must be bound first. Stride and offset are in bytes.
void PointAttribute(GLuint location, int floats, size_t stride, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, GLsizei(stride),
                        reinterpret_cast<const void*>(offset));
}

Program::Program(const Shader& shader) {
  attach(name, shader, GL_VERTEX_SHADER, "#define VERTEX\n");
  attach(name, shader, GL_FRAGMENT_SHADER, "#define FRAGMENT\n");
  glLinkProgram(name);
  GLint linked = 0, count = 0;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  std::array<char, 1024> text{};
  glGetProgramInfoLog(name, GLsizei(text.size()), nullptr, text.data());
  if (!linked) fail(shader, text);

  const GLuint frameBlock = glGetUniformBlockIndex(name, "Frame");
  if (frameBlock != GL_INVALID_INDEX) glUniformBlockBinding(name, frameBlock, 0);

  glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
  for (GLuint i = 0; i < GLuint(count); ++i) {
    Uniform uniform{};
    glGetActiveUniform(name, i, GLsizei(text.size()), nullptr, &uniform.count, &uniform.type, text.data());
    // Uniforms inside a block have no location; they get -1 and are dropped below.
    uniform.location = glGetUniformLocation(name, text.data());
    uniform.name = text.data();
    // An array is reported as "name[0]", so the bracket is cut off to leave the plain name.
    uniform.name = uniform.name.substr(0, uniform.name.find('['));
    uniform.biasLocation = glGetUniformLocation(name, (uniform.name + "Bias").c_str());
    if (uniform.location >= 0) uniforms.push_back(std::move(uniform));
  }
  // Samplers go last, since each also fills its bias.
  std::stable_partition(uniforms.begin(), uniforms.end(),
                        [](const Uniform& u) { return u.type != GL_SAMPLER_2D; });
}

void MeshBuffers::Upload(const Mesh& mesh) {
  const MeshData& data = mesh.data();
  // Kept between calls to reuse its memory. The assign resets every entry to the defaults, so
  // nothing carries over from the last mesh.
  static std::vector<MeshVertex> saScratch;
  saScratch.assign(data.vertices.size(), {});
  interleave(saScratch, data.vertices, &MeshVertex::position);
  interleave(saScratch, data.normals, &MeshVertex::normal);
  interleave(saScratch, data.tangents, &MeshVertex::tangent);
  interleave(saScratch, data.colors, &MeshVertex::color);
  interleave(saScratch, data.uv, &MeshVertex::uv);
  interleave(saScratch, data.uv1, &MeshVertex::uv1);

  // A negative index becomes a huge size_t and fails as well. One bad index sets the count to 0,
  // so the mesh draws nothing instead of reading past its vertices.
  const bool inRange =
      std::ranges::all_of(data.triangles, [&](int index) { return size_t(index) < saScratch.size(); });
  if (!inRange) Errors::Report(IndexOutOfRangeError("a mesh has a triangle with a vertex that it lacks"));
  indexCount = inRange ? GLsizei(data.triangles.size()) : 0;

  // Bound first because it records the index buffer and the attributes set below, which would
  // otherwise land in whichever vertex array was bound.
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(saScratch.size() * sizeof(MeshVertex)), saScratch.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(size_t(indexCount) * sizeof(int)), data.triangles.data(),
               GL_STATIC_DRAW);
  PointAttribute(Position, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
  PointAttribute(Normal, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
  PointAttribute(Tangent, 4, sizeof(MeshVertex), offsetof(MeshVertex, tangent));
  PointAttribute(VertexColor, 4, sizeof(MeshVertex), offsetof(MeshVertex, color));
  PointAttribute(Uv, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
  PointAttribute(Uv1, 4, sizeof(MeshVertex), offsetof(MeshVertex, uv1));
}

void TextureImage::Upload(const Texture& texture) {
  const bool grey = texture.format() == Texture::Format::Grey;
  glBindTexture(GL_TEXTURE_2D, name);
  // Rows are tightly packed. At the default alignment of 4, a grey row 5 pixels wide would be read
  // as taking 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, grey ? GL_R8 : GL_RGBA8, texture.width(), texture.height(), 0,
               grey ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, texture.pixels().data());
  if (texture.hasMipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
  // The default filter needs mipmaps, and a texture without them would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  texture.hasMipmaps() ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace Engine::Gl
