// Electrons that circle an atom, each on its own tilted orbit. They light the nucleus and can be pointed at.
#pragma once

#include <array>

#include "foundation/math/range.h"
#include "simulation/atom/electron_shell.h"
#include "simulation/rendering/particle_renderable.h"
#include "simulation/selection/selection_ray_cast.h"

namespace Zorvane {

// All that the two kinds share; they differ in which electrons they draw.
class OrbitRenderable : public ParticleRenderable, public ISelectionRayCollidable {
 public:
  static constexpr int MAX_ELECTRON_LIGHTSOURCES = 4;
  static constexpr float SPIN_SPEED_PER_SEC = 500;  // Degrees.
  static constexpr float ORBIT_RADIUS_START = 5;
  // From one shell to the next: with one shell in use, and with seven.
  static constexpr float ORBIT_RADIUS_STEP_START = 3.5f;
  static constexpr float ORBIT_RADIUS_STEP_END = 1.5f;

  static float GetRadius(int shellIndex, int usedShells);

  using ParticleRenderable::SetProperties;
  // Puts the electrons at the start of their orbits.
  void SetProperties(std::span<const ElectronShell> electronShells, int electronShellsUsed);
  void Update() override;

  // Of the whole electron cloud.
  float diameter() const;
  // In the emitter's frame.
  Vec3 GetLocalParticlePosition(int index) const { return maLocalPositions.at(index); }

  bool rayCastIsHitting() const override { return mbIsParticleHit; }
  SelectionRayCast selectionRayCast() const override { return mSelectionRayCast; }

 protected:
  OrbitRenderable(ParticleSystem& particleSystem, int maxParticleCount, float particleRadius,
                  MaterialPtr hadronsMaterial, int orbitCount);

  virtual void layOut(std::span<const ElectronShell> electronShells) = 0;
  // Gives `count` electrons of a shell their orbits, from drawn electron `first` on.
  void layOutShell(int shellIndex, int count, int first);

 private:
  static constexpr Range sShellRadiusStepRange{ORBIT_RADIUS_STEP_START, ORBIT_RADIUS_STEP_END};

  static Quat getAxisAngleInShellWithParticleCount(int totalInShell, int index, int shellIndex);
  void circle();
  void lightNucleus();
  void testSelectionRay();

  std::vector<Vec3> maSpinAxis;
  std::vector<int> maSpinDirections;
  std::vector<Vec3> maLocalPositions;
  bool mbIsParticleHit = false;
  SelectionRayCast mSelectionRayCast;
  int miShellsUsed = 0;
  MaterialPtr mHadronsMaterial;
  std::array<Vec4, MAX_ELECTRON_LIGHTSOURCES> maLightPositions;
};

// The atom's: only its outermost occupied shell is drawn.
class ElectronRenderable : public OrbitRenderable {
 public:
  static constexpr int kiMostDrawn = 8;

  ElectronRenderable(ParticleSystem& particleSystem, int maxParticleCount, float particleRadius,
                     MaterialPtr hadronsMaterial)
      : OrbitRenderable(particleSystem, maxParticleCount, particleRadius, std::move(hadronsMaterial),
                        kiMostDrawn) {}

 private:
  void layOut(std::span<const ElectronShell> electronShells) override;
};

// The free particles': given shells, it draws every one of them.
class ElectronFreeRenderable : public OrbitRenderable {
 public:
  ElectronFreeRenderable(ParticleSystem& particleSystem, int maxParticleCount, float particleRadius,
                         MaterialPtr hadronsMaterial)
      : OrbitRenderable(particleSystem, maxParticleCount, particleRadius, std::move(hadronsMaterial),
                        maxParticleCount) {}

 private:
  void layOut(std::span<const ElectronShell> electronShells) override;
};

}  // namespace Zorvane
