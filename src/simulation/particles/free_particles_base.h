// The particles that are not part of the atom: what the headset's cloud and the touch buckets share.
#pragma once

#include <optional>
#include <vector>

#include "simulation/rendering/electron_renderable.h"

namespace Zorvane {

class FreeParticlesBase : public Component {
 public:
  // Only the touch buckets take notice; the cloud is hidden by deactivating its object.
  void SetVisible(bool visible) { mbIsVisible = visible; }

  MaterialPtr hadronsMaterial;

 protected:
  // Makes the two emitters and their buffers.
  void Initialise(int maxHadrons, int maxElectrons);
  // Shows the first entries of the position buffers.
  void draw(int hadrons, std::span<const Color> hadronColors, int electrons,
            std::span<const Color> electronColors);

  Ref<ParticleSystem> mHadronParticles;
  Ref<ParticleSystem> mElectronParticles;
  std::optional<ElectronFreeRenderable> mElectronFreeRenderable;
  std::optional<ParticleRenderable> mHadronRenderable;
  std::vector<Vec3> maHadronPositions;
  std::vector<Vec3> maElectronPositions;
  std::vector<Color> maHadronColors;
  std::vector<Color> maElectronColors;
  bool mbIsVisible = true;
};

}  // namespace Zorvane
