/*
 * Keeps a material's values in two stores: a fixed array for the three instance colours, and a
 * list for the other properties in the order they were first set. Vector reads and writes ask
 * instanceSlot which store a name belongs to. The list alone counts when deciding whether two
 * materials share a draw.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <optional>

namespace Engine {
namespace {

std::optional<size_t> instanceSlot(std::string_view name) {
  const auto* found = std::ranges::find(Material::kaInstanceColors, name);
  if (found == Material::kaInstanceColors.end()) return std::nullopt;
  return size_t(found - Material::kaInstanceColors.begin());
}

}  // namespace

MaterialPtr Material::Create(std::string_view shaderName) {
  return std::make_shared<Material>(Shader::Require(shaderName));
}

// Overwrites state and queue, so changes to those must be made after this call. Values already set
// survive a change of shader. Only the shader's address is kept, so it must outlive the material.
void Material::setShader(const Shader& shader) {
  mShader = &shader;
  state = shader.state;
  queue = shader.queue;
  for (const auto& [name, value] : shader.properties) {
    if (!HasProperty(name)) SetVector(name, value);
  }
}

bool Material::HasProperty(std::string_view name) const {
  const auto slot = instanceSlot(name);
  return slot ? maHasInstanceColor[*slot] : FindProperty(name) != nullptr;
}

void Material::SetVector(std::string_view name, Vec4 value) {
  if (const auto slot = instanceSlot(name)) {
    maInstanceColors[*slot] = value;
    maHasInstanceColor[*slot] = true;
  } else {
    property(name).value = value;
  }
}

void Material::SetVectorArray(std::string_view name, std::span<const Vec4> values) {
  property(name).array.assign(values.begin(), values.end());
}

void Material::SetTexture(std::string_view name, TexturePtr texture) {
  property(name).texture = std::move(texture);
}

Color Material::GetColor(std::string_view name) const {
  const Vec4 value = GetVector(name);
  return {value.x, value.y, value.z, value.w};
}

Vec4 Material::GetVector(std::string_view name) const {
  if (const auto slot = instanceSlot(name)) return maInstanceColors[*slot];
  const Property* found = FindProperty(name);
  return found ? found->value : Vec4{};
}

TexturePtr Material::GetTexture(std::string_view name) const {
  const Property* found = FindProperty(name);
  return found ? found->texture : nullptr;
}

// The pointer lasts only until a new property is added, which may move the list.
const Material::Property* Material::FindProperty(std::string_view name) const {
  const auto found = std::ranges::find(maProperties, name, &Property::name);
  return found == maProperties.end() ? nullptr : &*found;
}

// The lists are compared in order, so equal values first set in a different order do not match.
bool Material::SharesDrawWith(const Material& other) const {
  return this == &other ||
         (mShader == other.mShader && state == other.state && maProperties == other.maProperties);
}

// Adds the property, with a zero value, if it is absent.
Material::Property& Material::property(std::string_view name) {
  const auto found = std::ranges::find(maProperties, name, &Property::name);
  return found != maProperties.end() ? *found : maProperties.emplace_back(Property{std::string(name), {}});
}

}  // namespace Engine
