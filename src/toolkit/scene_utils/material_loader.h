// Gives its object's mesh renderer a material from the resources, once that has been loaded in the
// background.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "foundation/prelude.h"

namespace Common {

class MaterialLoader : public Component {
 public:
  class MipmapBias {
   public:
    MipmapBias(std::string textureName, float bias) : msTextureName(std::move(textureName)), mfBias(bias) {}
    // A material without that texture is left alone.
    void SetBiasForMaterial(const Material& material) const;

   private:
    std::string msTextureName;
    float mfBias;
  };

  // In place of a load that is still waiting. If the path names no material, the renderer ends up with none.
  void LoadMaterial(std::string filepath, int priority);
  // For when the material arrives.
  void AddMipmapBias(std::string textureName, float bias) {
    maMipmapBiases.emplace_back(std::move(textureName), bias);
  }
  bool isLoaded() const { return mbIsLoaded; }

 private:
  Routine load();

  std::string msFilepath;
  int miPriority = 0;
  bool mbIsLoaded = false;
  std::vector<MipmapBias> maMipmapBiases;
};

}  // namespace Common
