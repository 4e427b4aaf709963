/*
 * Places electrons on tilted circular orbits and moves them along these each frame. Setting the
 * shells fixes a start position, an axis and a direction for each electron; the update then turns
 * the positions, copies them to the particle buffer, sends the first few to the nucleus material
 * as lights and, in the headset outside the tutorial, tests them against the selection ray.
 * Positions stay in the emitter's frame and are converted for the lights and the ray. The two
 * subclasses differ only in how they lay out shells.
 */
#include "simulation/rendering/electron_renderable.h"

#include <algorithm>

#include "engine/core.h"
#include "foundation/math/sphere.h"
#include "foundation/platform/platform.h"
#include "simulation/game_flow.h"
#include "simulation/selection/selection_manager.h"

namespace Zorvane {

OrbitRenderable::OrbitRenderable(ParticleSystem& particleSystem, int maxParticleCount, float particleRadius,
                                 MaterialPtr hadronsMaterial, int orbitCount)
    : ParticleRenderable(particleSystem, maxParticleCount, particleRadius),
      maSpinAxis(orbitCount),
      maSpinDirections(orbitCount),
      maLocalPositions(orbitCount),
      mHadronsMaterial(std::move(hadronsMaterial)) {}

float OrbitRenderable::GetRadius(int shellIndex, int usedShells) {
  // This runs from 0 with one shell in use to 1 with the maximum, so a fuller atom packs its
  // shells closer. With seven in use, the shell at index 2 has radius 5 + 2 * 1.5 = 8.
  const float crowding = float(usedShells - 1) / (ElectronShell::MAX_ELECTRON_SHELLS - 1);
  return ORBIT_RADIUS_START + float(shellIndex) * sShellRadiusStepRange.GetValue(crowding);
}

float OrbitRenderable::diameter() const {
  // With no shells in use the index is -1, which would give less than the starting radius; the
  // maximum keeps the diameter at 10.
  return 2 * std::max(ORBIT_RADIUS_START, GetRadius(miShellsUsed - 1, miShellsUsed));
}

Quat OrbitRenderable::getAxisAngleInShellWithParticleCount(int totalInShell, int index, int shellIndex) {
  // The tilts share out half a turn: four electrons get 0, 45, 90 and 135 degrees. Each further
  // shell is turned by another 45.
  const float angle = float(index) * 180 / float(totalInShell);
  return Euler(0, 0, angle + 45 * float(shellIndex)) * Euler(0, angle, 0);
}

void OrbitRenderable::SetProperties(std::span<const ElectronShell> electronShells, int electronShellsUsed) {
  // This must be set before the layout, which reads it to work out the radii.
  miShellsUsed = electronShellsUsed;
  layOut(electronShells);
  mParticleSystem->ClearTrails();
  Log::Info("Shells used = {}", miShellsUsed);
}

void OrbitRenderable::layOutShell(int shellIndex, int count, int first) {
  const float radius = GetRadius(shellIndex, miShellsUsed);
  for (int i = 0; i < count; ++i) {
    const Quat tilt = getAxisAngleInShellWithParticleCount(count, i, shellIndex);
    // The checked access throws if the index is too large, before the two unchecked writes below
    // use it.
    maLocalPositions.at(first + i) = tilt * (kvRight * radius);
    // Position and axis get the same tilt and so stay at right angles, which makes the orbit a
    // full circle of constant radius.
    maSpinAxis[first + i] = tilt * kvUp;
    maSpinDirections[first + i] = i % 2 == 0 ? 1 : -1;
  }
}

void OrbitRenderable::Update() {
  // Moving comes first, so that the lights and the ray test use this frame's positions.
  circle();
  lightNucleus();
  mbIsParticleHit = false;
  if (Platform::isVR() && !GameFlow::current().isTutorialActive()) testSelectionRay();
}

void OrbitRenderable::circle() {
  for (int i = 0; i < miParticleCount; ++i) {
    Vec3& position = maLocalPositions.at(i);
    // A frame of 0.02 seconds turns an electron by 10 degrees, forwards or backwards.
    const float degrees = SPIN_SPEED_PER_SEC * Time::deltaTime() * float(maSpinDirections[i]);
    position = AngleAxis(degrees, maSpinAxis[i]) * position;
    maParticleBuffer.at(i).position = position;
    maParticleBuffer[i].size = SubatomicParticles::ELECTRON_DIAMETER;
  }
  writeBack();
}

void OrbitRenderable::lightNucleus() {
  const int lights = std::min(miParticleCount, MAX_ELECTRON_LIGHTSOURCES);
  for (int i = 0; i < lights; ++i) {
    maLightPositions[i] = {mParticleSystem->transform().TransformPoint(maLocalPositions[i]), 0};
  }
  mHadronsMaterial->SetVectorArray("_LightPositions", maLightPositions);
  // Entries past this count may still hold positions from earlier frames.
  mHadronsMaterial->SetInt("_LightCount", lights);
}

void OrbitRenderable::testSelectionRay() {
  const Transform& emitter = mParticleSystem->transform();
  const Ray worldRay = SelectionManager::selectionRay();
  // The ray is brought into the emitter's frame, where the electron positions are kept; the hit
  // goes back to the world below.
  const Ray ray{emitter.InverseTransformPoint(worldRay.origin),
                emitter.InverseTransformVector(worldRay.direction)};
  for (int i = 0; i < miParticleCount; ++i) {
    Vec3 entry;
    if (!Sphere{maLocalPositions[i], SubatomicParticles::electron().radius()}.Intersects(ray, entry))
      continue;
    const Vec3 hit = emitter.TransformPoint(entry);
    mSelectionRayCast = {hit, Normalised(emitter.TransformPoint(maLocalPositions[i]) - hit)};
    mbIsParticleHit = true;
    // The first electron hit in index order wins, even if another is nearer.
    return;
  }
}

void ElectronRenderable::layOut(std::span<const ElectronShell> electronShells) {
  // At least one shell is required. Counts of 2, 8, 1 and 0 lead to index 2, so one electron is
  // drawn.
  int outermost = int(electronShells.size()) - 1;
  while (outermost > 0 && electronShells[outermost].electronCount() == 0) --outermost;
  // A shell of 18 is drawn as 8, spaced out as a full shell of 8.
  SetParticles(std::min(electronShells[outermost].electronCount(), kiMostDrawn));
  layOutShell(outermost, miParticleCount, 0);
}

void ElectronFreeRenderable::layOut(std::span<const ElectronShell> electronShells) {
  int placed = 0;
  for (int shell = 0; shell < std::ssize(electronShells); ++shell) {
    const int count = electronShells[shell].electronCount();
    // Shells must be filled from the inside outwards, since any beyond the first empty one are
    // left out.
    if (count == 0) break;
    layOutShell(shell, count, placed);
    placed += count;
  }
}

}  // namespace Zorvane
