/*
 * Each load is a routine that polls a background request once a frame, then fetches the material
 * by the same path, hands it to the renderer and applies the collected biases.
 */
#include "toolkit/scene_utils/material_loader.h"

#include "engine/core/scene_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/resources.h"

namespace Common {

void MaterialLoader::MipmapBias::SetBiasForMaterial(const Material& material) const {
  if (const TexturePtr texture = material.GetTexture(msTextureName)) texture->mipmapBias = mfBias;
}

void MaterialLoader::LoadMaterial(std::string filepath, int priority) {
  msFilepath = std::move(filepath);
  miPriority = priority;
  mbIsLoaded = false;
  // An older load left running could finish last and replace the newer material.
  StopAllRoutines();
  StartRoutine(load());
}

Routine MaterialLoader::load() {
  const auto request = Resources::LoadAsync(msFilepath, miPriority);
  while (!request->isDone) co_await NextFrame{};
  const auto material = Resources::Load<MaterialPtr>(msFilepath);
  sceneObject().Require<MeshRenderer>().setSharedMaterial(material);
  // Set even if no material was found: it tells that the load has ended.
  mbIsLoaded = true;
  if (!material) co_return;
  for (const MipmapBias& bias : maMipmapBiases) bias.SetBiasForMaterial(*material);
}

}  // namespace Common
