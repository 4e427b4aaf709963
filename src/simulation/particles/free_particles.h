// The touch edition's free particles: one circling in each bucket, and the one being dragged out of the atom.
// The static operations do nothing until the scene's instance has started.
#pragma once

#include <array>

#include "simulation/particles/free_particles_base.h"
#include "simulation/particles/subatomic_particle.h"

namespace Zorvane {

class FreeParticles : public FreeParticlesBase {
 public:
  using Types = SubatomicParticle::Types;

  static constexpr float SPIN_RADIUS = 0.25f;
  // Degrees per second.
  static constexpr float SPIN_SPEED_X = 90;
  static constexpr float SPIN_SPEED_Y = 2040;
  static constexpr float SPIN_SPEED_DELTA = 360;
  // Slots in the position buffers. The dragged hadron has the last hadron slot.
  static constexpr int BUCKET_PARTICLES_INDEX = 0;
  static constexpr int DRAGGED_PARTICLES_INDEX = 1;
  static constexpr int PROTON_START_INDEX = 0;
  static constexpr int NEUTRON_START_INDEX = 1;
  static constexpr int MAX_FREE_HADRONS = 3;
  static constexpr int MAX_FREE_ELECTRONS = 2;
  static constexpr int MAX_FREE_PARTICLES = MAX_FREE_HADRONS + MAX_FREE_ELECTRONS;

  void OnStart() override;
  void OnFrame() override;
  // After the buckets have said where their particles are.
  void OnLateFrame() override;

  // In the world.
  static std::span<const Vec3> hadronPositions();
  static std::span<const Vec3> electronPositions();

  // A particle that is being held circles the pointer instead.
  static void SetBucketParticlePosition(Types kind, Vec3 position, bool isHoldingParticle);
  // The world z at which particles under the pointer are drawn.
  static void SetParticleDistance(float distance);
  // Shows a particle of this kind under the pointer, or none.
  static void SetAtomParticleActive(bool active, Types kind);

  MaterialPtr hadronUIMaterial;

 private:
  static constexpr Color kcInvisible{1, 0, 0, 0};
  static constexpr std::array<Color, MAX_FREE_HADRONS> maHadronColorsInvisible{kcInvisible, kcInvisible,
                                                                               kcInvisible};
  static constexpr std::array<Color, MAX_FREE_ELECTRONS> maElectronColorsInvisible{kcInvisible, kcInvisible};
  static constexpr Vec3 mvZOffset{0, 0, -0.25f};

  Vec3 touchPosition() const;

  static inline Ref<FreeParticles> sInstance;

  // The first three belong to the buckets, in the order of the kinds.
  std::array<Vec3, MAX_FREE_PARTICLES> maSpinAngles;
  std::array<Vec3, MAX_FREE_PARTICLES> maSpinPositionOffsets;
  float mbDrawAtDistance = 0;
  bool mbHadronFromAtom = false;
  bool mbElectronFromAtom = false;
};

}  // namespace Zorvane
