/*
 * Draws a finished DrawList with OpenGL, into the window or into an offscreen picture that can
 * then be copied, mirrored or read. Upload() comes before the drawing of a frame, as it compiles
 * shaders and fills the buffers that drawScene() reads, however many views follow. A scene is
 * cleared, gets the sky, then the batches in order, with a new uniform block when they pass from
 * the world to the screen. With several samples a pixel it goes to mMultisampled first and is
 * resolved into the offscreen picture.
 */
#include "engine/render/gl_renderer.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <optional>

#include "engine/core/errors.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl_resources.h"

namespace Engine {
namespace {

using Gl::Name;

constexpr int kiFramesBetweenSweeps = 60;

// The block "Frame" of Common.glsl.
struct FrameUniforms {
  // Only Mat4 and Vec4 members, which leave no gaps in a std140 block; their order has to match
  // the shader's.
  Mat4 view;
  Mat4 projection;
  Mat4 viewProjection;
  Mat4 inverseProjection;
  Vec4 eye;
  Vec4 viewport;
  Vec4 clock;
};

FrameUniforms frameUniforms(const View& view, DrawSpace space, glm::ivec2 size) {
  FrameUniforms frame{};
  if (space == DrawSpace::World) {
    const Vec2 low = view.tangents.min * view.nearPlane, high = view.tangents.max * view.nearPlane;
    frame.view = Inverse(Compose(view.eye.position, view.eye.rotation, Vec3{1}));
    frame.projection = glm::frustumLH_NO(low.x, high.x, low.y, high.y, view.nearPlane, view.farPlane);
    // Whatever the handedness, the middle of the view must land in the middle of the picture.
    frame.projection[2][0] = -(high.x + low.x) / (high.x - low.x);
    // With slopes from -1 to 3 this is -0.5, and the middle slope 1 lands at 0.
    frame.projection[2][1] = -(high.y + low.y) / (high.y - low.y);
  } else {
    frame.projection = glm::orthoLH_NO(0.0f, Screen::size().x, 0.0f, Screen::size().y, -1e4f, 1e4f);
  }
  // Turned after projecting, so the whole picture turns, and before the inverse is taken, so that
  // shaders can undo both at once.
  frame.projection =
      Compose({}, AngleAxis(90 * float(view.quarterTurns), kvForward), Vec3{1}) * frame.projection;
  frame.viewProjection = frame.projection * frame.view;
  frame.inverseProjection = Inverse(frame.projection);
  frame.eye = {view.eye.position, 1};
  // After an odd number of quarter turns the screen's height runs along the picture's width. The
  // quotient below is the slope that one pixel covers: a height of 2 over 1080 pixels gives about
  // 0.00185.
  const float screenHeight = float(view.quarterTurns % 2 == 0 ? size.y : size.x);
  frame.viewport = {Vec2{size}, view.tangents.height() / screenHeight, view.quarterTurns};
  frame.clock = {Time::timeSinceLevelLoad(), Time::unscaledTime(), 0, 0};
  return frame;
}

void enableIf(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

// The picture's own alpha always stays 1.
void apply(RenderState state) {
  using Blend = RenderState::Blend;
  enableIf(GL_BLEND, state.blend != Blend::Off);
  // Add keeps the whole background, and premultiplied colours are not multiplied by alpha again.
  // The last two factors keep the alpha that is already there.
  glBlendFuncSeparate(state.blend == Blend::Premultiplied ? GL_ONE : GL_SRC_ALPHA,
                      state.blend == Blend::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  enableIf(GL_DEPTH_TEST, state.depth != RenderState::Depth::Off);
  glDepthMask(state.depth == RenderState::Depth::Write);
  enableIf(GL_CULL_FACE, state.cull != RenderState::Cull::Off);
  glCullFace(state.cull == RenderState::Cull::Front ? GL_FRONT : GL_BACK);
}

template <class Value>
void stream(GLenum target, GLuint buffer, std::span<const Value> values) {
  // New storage at each call means the driver need not wait for draws that still read the old
  // contents.
  glBindBuffer(target, buffer);
  glBufferData(target, GLsizeiptr(values.size_bytes()), values.data(), GL_STREAM_DRAW);
}

// Colour and depth to draw into. With one sample a pixel, the colour is a texture.
struct Target {
  // Leaves its framebuffer bound. Colour and depth must have the same number of samples, or the
  // framebuffer is incomplete and the constructor throws.
  Target(glm::ivec2 pixels, int samplesPerPixel, bool withDepth)
      : size(pixels), samples(samplesPerPixel), hasDepth(withDepth) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    samples > 1 ? attach(colorSamples, GL_RGBA8, GL_COLOR_ATTACHMENT0) : attachTexture();
    if (hasDepth) attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      throw FatalError("OpenGL cannot make a picture of this size");
    }
  }
  void attach(GLuint buffer, GLenum format, GLenum attachment) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // A sample count of 0 asks for plain storage, which goes with a texture as the colour.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  }
  void attachTexture() const {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // There are no mipmaps, and the default filter would want them, leaving the texture
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  }

  glm::ivec2 size;
  int samples;
  bool hasDepth;
  Name framebuffer{Name::Kind::Framebuffer};
  Name texture{Name::Kind::Texture};
  Name colorSamples{Name::Kind::Renderbuffer};
  Name depth{Name::Kind::Renderbuffer};
};

// Rebuilds the target only when something about it differs. The names in the old one go with it,
// so callers take the framebuffer anew each time.
GLuint fitted(std::optional<Target>& target, glm::ivec2 size, int samples, bool hasDepth) {
  if (!target || target->size != size || target->samples != samples || target->hasDepth != hasDepth) {
    target.emplace(size, samples, hasDepth);
  }
  return target->framebuffer;
}

// Also resolves samples, for which OpenGL wants both rectangles to be the same size.
void copy(GLuint from, GLuint to, glm::ivec2 size) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

class GlRenderer::Impl {
 public:
  Impl() {
    glGetIntegerv(GL_MAX_SAMPLES, &miMostSamples);
    glBindVertexArray(mQuadArray);
    glBindBuffer(GL_ARRAY_BUFFER, mQuadVertices);
    // The vertex array remembers this binding, so the array has to be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mQuadIndices);
    Gl::PointAttribute(Gl::Position, 3, sizeof(QuadVertex), offsetof(QuadVertex, position));
    Gl::PointAttribute(Gl::VertexColor, 4, sizeof(QuadVertex), offsetof(QuadVertex, color));
    Gl::PointAttribute(Gl::Uv, 4, sizeof(QuadVertex), offsetof(QuadVertex, uv));
    Gl::PointAttribute(Gl::Uv1, 4, sizeof(QuadVertex), offsetof(QuadVertex, uv1));
    Gl::PointAttribute(Gl::Tangent, 4, sizeof(QuadVertex), offsetof(QuadVertex, tangent));
    std::ranges::fill(mWhite.Edit(), 255);
  }

  void Upload(const DrawList& list) {
    compileNewShaders();
    // Filling the index buffer binds it to the current vertex array, which must not be a mesh's.
    glBindVertexArray(mQuadArray);
    stream(GL_ARRAY_BUFFER, mQuadVertices, list.quads());
    stream(GL_ELEMENT_ARRAY_BUFFER, mQuadIndices, list.quadIndices());
    stream(GL_ARRAY_BUFFER, mInstances, list.instances());
    if (++miFrames % kiFramesBetweenSweeps == 0) {
      mMeshes.DropUnused();
      mTextures.DropUnused();
    }
  }

  void DrawToWindow(const DrawList& list, const View& view, glm::ivec2 size) {
    if (samples() == 1) return drawScene(list, view, size, 0);
    // Samples can only be resolved into their own format, which the window's need not be.
    DrawOffscreen(list, view, size);
    copy(offscreen->framebuffer, 0, size);
  }

  void DrawOffscreen(const DrawList& list, const View& view, glm::ivec2 size) {
    // Needs a depth buffer only if the scene is drawn straight into it; otherwise depth belongs to
    // the multisampled target.
    const GLuint picture = fitted(offscreen, size, 1, samples() == 1);
    if (samples() == 1) return drawScene(list, view, size, picture);
    drawScene(list, view, size, fitted(mMultisampled, size, samples(), true));
    copy(mMultisampled->framebuffer, picture, size);
  }

  void CopyOffscreenToTexture(GLuint texture, bool asLinearLight) {
    if (!mCopying) mCopying = Material::Create("CopyPicture");
    mCopying->SetInt("_AsLinearLight", asLinearLight);
    // Comes first, as it leaves the unit of the shader's last sampler active; the picture then
    // replaces what was bound there.
    use(*mCopying);
    glBindTexture(GL_TEXTURE_2D, offscreen.value().texture);
    glBindFramebuffer(GL_FRAMEBUFFER, mTextureFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // No viewport is set here: the texture is covered as far as the current one reaches.
    coverView();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  }

  std::optional<Target> offscreen;

 private:
  int samples() const { return std::clamp(RenderSettings::antiAliasing, 1, miMostSamples); }

  void drawScene(const DrawList& list, const View& view, glm::ivec2 size, GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_FRAMEBUFFER_SRGB);
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    // Clearing obeys this mask, and the last batch of an earlier scene may have left it off.
    glDepthMask(GL_TRUE);
    const Color background = RenderSettings::background;
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    DrawSpace space = DrawSpace::World;
    enter(frameUniforms(view, space, size));
    if (RenderSettings::sky) {
      use(*RenderSettings::sky);
      coverView();
    }
    for (const DrawList::Batch& batch : list.batches()) {
      // Batches are sorted by space, so the block changes at most once a scene.
      if (std::exchange(space, batch.space) != batch.space) enter(frameUniforms(view, space, size));
      drawBatch(batch);
    }
  }

  void enter(const FrameUniforms& frame) {
    stream(GL_UNIFORM_BUFFER, mFrameBlock, std::span{&frame, 1});
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, mFrameBlock);
  }

  void coverView() {
    apply({RenderState::Blend::Off, RenderState::Depth::Off, RenderState::Cull::Off});
    // There is no vertex data, so the shader has only the vertex number to place the three corners
    // by, but OpenGL still wants a vertex array bound.
    glBindVertexArray(mEmptyArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }

  void drawBatch(const DrawList::Batch& batch) {
    use(*batch.material);
    RenderState state = batch.material->state;
    if (batch.space == DrawSpace::Screen) state.depth = RenderState::Depth::Off;
    apply(state);

    const Gl::MeshBuffers* mesh = batch.mesh ? &mMeshes.Get(*batch.mesh) : nullptr;
    glBindVertexArray(mesh ? mesh->vertexArray : mQuadArray);
    glBindBuffer(GL_ARRAY_BUFFER, mInstances);
    constexpr size_t kiStride = sizeof(DrawList::Instance);
    // An instance is seven Vec4, four matrix columns and three colours, or 112 bytes.
    for (GLuint column = 0; column < kiStride / sizeof(Vec4); ++column) {
      const GLuint location = Gl::FirstInstanceColumn + column;
      // OpenGL 3.3 has no draw that starts at a later instance, so the offset does it: column 2 of
      // instance 5 is at byte 592. The vertex array keeps the offset, which is why it is set again
      // for every batch.
      Gl::PointAttribute(location, 4, kiStride, batch.firstInstance * kiStride + column * sizeof(Vec4));
      glVertexAttribDivisor(location, 1);
    }
    const size_t firstByte = mesh ? 0 : batch.firstIndex * sizeof(uint32_t);
    glDrawElementsInstanced(GL_TRIANGLES, mesh ? mesh->indexCount : GLsizei(batch.indexCount),
                            GL_UNSIGNED_INT, reinterpret_cast<const void*>(firstByte),
                            GLsizei(batch.instanceCount));
  }

  // Every shader read so far, drawn with or not: one that does not compile ends the game at once, and not
  // when something first shows it, which may be deep into play.
  void compileNewShaders() {
    const std::span loaded = Shader::Loaded();
    // Continues after those compiled before; the minimum keeps the start in range should the list
    // be shorter.
    for (const Shader* shader : loaded.subspan(std::min(miShadersCompiled, loaded.size()))) program(*shader);
    miShadersCompiled = loaded.size();
  }

  const Gl::Program& program(const Shader& shader) {
    return maPrograms.try_emplace(shader.index, shader).first->second;
  }

  void use(const Material& material) {
    const Gl::Program& program = this->program(material.shader());
    glUseProgram(program.name);
    // A program keeps its uniforms between draws, so what this material does not set is
    // overwritten with defaults; otherwise the last material's values would show.
    static const Material::Property sAbsent{};
    int textureUnit = 0;
    for (const Gl::Program::Uniform& uniform : program.uniforms) {
      const Material::Property* found = material.FindProperty(uniform.name);
      const Material::Property& property = found ? *found : sAbsent;
      if (uniform.type == GL_SAMPLER_2D) {
        bind(uniform, property.texture ? *property.texture : mWhite, textureUnit++);
      } else {
        set(uniform, property);
      }
    }
  }

  void bind(const Gl::Program::Uniform& sampler, const Texture& texture, int unit) {
    // Runs before the cache is asked, so that a change it makes to the texture can still count in
    // this draw.
    if (texture.beforeUse) texture.beforeUse();
    glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, mTextures.Get(texture).name);
    glUniform1i(sampler.location, unit);
    glUniform1f(sampler.biasLocation, texture.mipmapBias);
  }

  static void set(const Gl::Program::Uniform& uniform, const Material::Property& property) {
    const Vec4 v = property.value;
    if (uniform.type == GL_FLOAT) glUniform1f(uniform.location, v.x);
    if (uniform.type == GL_INT) glUniform1i(uniform.location, int(v.x));
    if (uniform.type == GL_FLOAT_VEC2) glUniform2f(uniform.location, v.x, v.y);
    if (uniform.type == GL_FLOAT_VEC3) glUniform3f(uniform.location, v.x, v.y, v.z);
    if (uniform.type != GL_FLOAT_VEC4) return;
    if (property.array.empty()) return glUniform4f(uniform.location, v.x, v.y, v.z, v.w);
    // The shorter of the two lengths counts, so neither the shader's array nor the property's is
    // overrun.
    glUniform4fv(uniform.location, std::min(uniform.count, GLint(property.array.size())),
                 &property.array[0].x);
  }

  GLint miMostSamples = 1;
  int64_t miFrames = 0;
  Name mEmptyArray{Name::Kind::VertexArray};
  Name mQuadArray{Name::Kind::VertexArray};
  Name mQuadVertices{Name::Kind::Buffer};
  Name mQuadIndices{Name::Kind::Buffer};
  Name mInstances{Name::Kind::Buffer};
  Name mFrameBlock{Name::Kind::Buffer};
  Name mTextureFramebuffer{Name::Kind::Framebuffer};
  std::optional<Target> mMultisampled;
  MaterialPtr mCopying;
  Texture mWhite{1, 1, Texture::Format::Rgba};
  std::unordered_map<int, Gl::Program> maPrograms;
  size_t miShadersCompiled = 0;
  Gl::Cache<Gl::MeshBuffers> mMeshes;
  Gl::Cache<Gl::TextureImage> mTextures;
};

View View::OfMainCamera(int quarterTurns) {
  View view;
  view.quarterTurns = quarterTurns;
  const Ref<Camera> camera = Camera::main();
  if (!camera) return view;
  view.eye = {camera->transform().position(), camera->transform().rotation()};
  // Slopes from the middle to the upper right corner: 540 pixels over a focal length of 935 are
  // about 0.577.
  const Vec2 corner = Screen::size() / 2.0f / camera->focalLength();
  view.tangents = {-corner, corner};
  view.nearPlane = camera->nearClipPlane;
  view.farPlane = camera->farClipPlane;
  return view;
}

GlRenderer::GlRenderer() {
  // Checked before Impl is made, whose constructor already calls OpenGL; epoxy gives version 3.3
  // as 33.
  if (!epoxy_is_desktop_gl() || epoxy_gl_version() < 33) throw FatalError("OpenGL 3.3 is not available");
  mImpl = std::make_unique<Impl>();
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::Upload(const DrawList& list) { mImpl->Upload(list); }

void GlRenderer::DrawToWindow(const DrawList& list, const View& view, glm::ivec2 size) {
  mImpl->DrawToWindow(list, view, size);
}

void GlRenderer::DrawOffscreen(const DrawList& list, const View& view, glm::ivec2 size) {
  mImpl->DrawOffscreen(list, view, size);
}

void GlRenderer::CopyOffscreenToTexture(uint32_t texture, bool asLinearLight) {
  mImpl->CopyOffscreenToTexture(texture, asLinearLight);
}

void GlRenderer::MirrorOffscreenToWindow(glm::ivec2 windowSize) {
  const Target& picture = mImpl->offscreen.value();
  // The smaller ratio fits the window's shape inside the picture, so the window is filled and the
  // rest cut off: of a 2000 by 2000 picture, a 1600 by 900 window shows the middle 2000 by 1125.
  const Vec2 ratio = Vec2{picture.size} / Vec2{windowSize};
  const glm::ivec2 shown = Vec2{windowSize} * std::min(ratio.x, ratio.y);
  const glm::ivec2 low = (picture.size - shown) / 2, high = low + shown;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(low.x, low.y, high.x, high.y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
}

void GlRenderer::WaitUntilDrawn() { glFinish(); }

Picture GlRenderer::ReadOffscreen() {
  const Target& target = mImpl->offscreen.value();
  const auto rowBytes = 4 * size_t(target.size.x);
  Picture picture{target.size.x, target.size.y, std::vector<uint8_t>(rowBytes * size_t(target.size.y))};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
  for (int y = 0; y < picture.height; ++y) {
    // OpenGL counts rows from the bottom and the picture from the top, so of three rows the first
    // one read is row 2.
    glReadPixels(0, picture.height - 1 - y, picture.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                 &picture.rgba[rowBytes * size_t(y)]);
  }
  // Draws without blending may have left the shader's alpha here.
  for (size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) picture.rgba[alpha] = 255;
  return picture;
}

}  // namespace Engine
