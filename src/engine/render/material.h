// A shader with values for its named properties. Setting a property that it already has never allocates.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace Engine {

class Material {
 public:
  // These travel with each instance, so materials that differ only in them still share a draw.
  static constexpr std::array<std::string_view, 3> kaInstanceColors{"_Color", "_EmissionColor", "_RimColor"};

  struct Property {
    std::string name;
    Vec4 value;  // A float or an integer is its x.
    std::vector<Vec4> array{};
    TexturePtr texture{};
    bool operator==(const Property&) const = default;
  };

  explicit Material(const Shader& shader) { setShader(shader); }
  static std::shared_ptr<Material> Create(std::string_view shaderName);
  std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

  const Shader& shader() const { return *mShader; }
  // Takes the shader's state and queue, and its defaults for properties not yet present.
  void setShader(const Shader& shader);

  // Whether the shader declares it or it has been set.
  bool HasProperty(std::string_view name) const;
  void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
  void SetInt(std::string_view name, int value) { SetFloat(name, float(value)); }
  void SetColor(std::string_view name, Color c) { SetVector(name, {c.r, c.g, c.b, c.a}); }
  void SetVector(std::string_view name, Vec4 value);
  void SetVectorArray(std::string_view name, std::span<const Vec4> values);
  void SetTexture(std::string_view name, TexturePtr texture);

  // An absent property reads as zero, or as no texture.
  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  int GetInt(std::string_view name) const { return int(GetFloat(name)); }
  Color GetColor(std::string_view name) const;
  Vec4 GetVector(std::string_view name) const;
  TexturePtr GetTexture(std::string_view name) const;

  // The property "_Color"; white unless set.
  Color color() const { return GetColor(kaInstanceColors[0]); }
  void setColor(Color color) { SetColor(kaInstanceColors[0], color); }

  const std::array<Vec4, 3>& instanceColors() const { return maInstanceColors; }
  // Null if absent. The instance colours are not among these.
  const Property* FindProperty(std::string_view name) const;
  // Whether the two differ in nothing but their instance colours.
  bool SharesDrawWith(const Material& other) const;

  RenderState state;
  int queue = Queue::Opaque;

 private:
  Property& property(std::string_view name);

  const Shader* mShader = nullptr;
  std::array<Vec4, 3> maInstanceColors{Vec4{1}, Vec4{0}, Vec4{0}};
  std::array<bool, 3> maHasInstanceColor{};
  std::vector<Property> maProperties;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace Engine
