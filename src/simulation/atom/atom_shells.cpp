// The atom's electron shells, and the rings that show them.
#include <algorithm>

#include "engine/core.h"
#include "simulation/atom/atom.h"
#include "simulation/game_flow.h"

namespace Zorvane {
namespace {

// Shell n has the first n of these sub-shells.
constexpr std::array<int, Atom::ELECTRON_SHELLS_MAX> kaOrbitals{1, 3, 5, 7, 9, 11, 13};

// A change of direction halfway still takes the whole 1.05 seconds, since scaleOverTime counts
// from zero and starts from the size the ring has then.
constexpr float kfRingSeconds = 1.05f;
// Added after the scaling, so a ring's routine runs for 1.05 + 0.25 = 1.3 seconds. During the hold
// the scale is written as exactly the final one, which is what settleRing later compares with 1.
constexpr float kfRingHoldSeconds = 0.25f;
constexpr float kfRingPhaseStep = 3228;  // Radians; keeps neighbouring rings out of step.

// From 0, hidden, to 1.
float growthOf(const Transform& object, int ring) {
  // An inactive ring counts as 0 whatever scale was left on it. For ring 2, whose full width is
  // 1.8, a local width of 0.9 gives 0.5.
  return object.sceneObject().activeSelf() ? object.localScale().x / Atom::RingScale(ring).x : 0;
}

}  // namespace

// Shell i takes the first i + 1 entries of kaOrbitals, so the third shell has sub-shells of 1, 3
// and 5 orbitals. The temporary span only views the constant array.
Atom::Atom() {
  for (int i = 0; i < ELECTRON_SHELLS_MAX; ++i) {
    maElectronShells.emplace_back(std::span{kaOrbitals}.first(i + 1), i);
  }
}

// The shells must be filled first, because both the renderable and settleRing work from the count
// of occupied shells.
void Atom::refreshElectrons() {
  const int electrons = mConstituents.electrons();
  fillElectronShells(electrons);
  // Only the number drawn is capped; the shells keep the full count.
  mAtomRenderable.value().SetElectronParticles(std::min(electrons, ElectronRenderable::kiMostDrawn),
                                               maElectronShells, miOccupiedElectronShells);
  Log::Info("Electron shell count {}", miOccupiedElectronShells);
  for (int ring = 0; ring < ELECTRON_SHELLS_MAX; ++ring) settleRing(ring);
}

// The total picks the row of the shell table and the remainder limits what each shell may take.
// With 11 electrons the shares are 2, 8 and 1, the remainder goes 11, 9, 1, 0, and three shells
// are occupied.
void Atom::fillElectronShells(int electrons) {
  miOccupiedElectronShells = 0;
  int left = electrons;
  for (ElectronShell& shell : maElectronShells) {
    shell.setElectronCount(0);
    // Skips rather than leaves the loop, so that the outer shells are emptied too. With no
    // electrons at all this also avoids looking up row -1, which throws.
    if (left <= 0) continue;
    shell.SetElectrons(left, electrons);
    left -= shell.electronCount();
    ++miOccupiedElectronShells;
  }
}

// Only the width grows with the ring, from 1.2 for ring 0 to 3.0 for ring 6. It is never zero
// there, so growthOf can divide by it.
Vec3 Atom::RingScale(int ring) {
  const float width = 1.2f + 0.3f * float(ring);
  return {width, 0.5f, width};
}

// Sends the ring towards the state of its shell from wherever it is: the rings outlive an atom, which may
// have left one half grown.
void Atom::settleRing(int ring) {
  const Transform* object = GameFlow::current().shellRing(ring).transform;
  // A ring without a transform is left alone; scaleOverTime relies on this and does not check
  // again.
  if (!object) return;
  const bool occupied = ring < miOccupiedElectronShells;
  RingAnimation& animation = maRingAnimations[ring];
  // Comparing with exactly 1 works because a finished growth writes RingScale times 1, and
  // growthOf divides that by the same width.
  const bool isInPlace = occupied ? growthOf(*object, ring) == 1 : !object->sceneObject().activeSelf();
  // While a routine runs, its direction decides, not the size: a ring already on its way to the
  // wanted state goes on undisturbed. With no routine, `growing` is empty and the ring's present
  // state decides.
  if (animation.growing ? *animation.growing == occupied : isInPlace) return;
  // Two routines on one ring would both write its scale in each frame, so the old one has to end
  // first.
  StopRoutine(animation.routine);
  animation.growing = occupied;
  animation.routine = StartRoutine(scaleOverTime(occupied, kfRingSeconds, ring));
}

Routine Atom::scaleOverTime(bool lActive, float time, int ring) {
  const Ref<Transform> object = GameFlow::current().shellRing(ring).transform;
  // Measured before the ring is activated below. A hidden ring gives 0 here, but once active it
  // would report whatever scale it was left with.
  const float from = growthOf(*object, ring), to = lActive ? 1 : 0;
  object->sceneObject().SetActive(true);
  for (float elapsed = 0; elapsed <= time + kfRingHoldSeconds; elapsed += Time::deltaTime()) {
    ShellFresnelUpdate(true, ring);
    // The test against `time` ends the interpolation where the hold begins, and keeps a duration
    // of zero from being divided by.
    object->setLocalScale(RingScale(ring) * (elapsed < time ? Lerp(from, to, elapsed / time) : to));
    co_await NextFrame{};
  }
  // A ring that has shrunk is hidden here, which settleRing takes as being in place for an empty
  // shell.
  object->sceneObject().SetActive(lActive);
  // Clears the direction, so that settleRing goes by the ring's state again instead of a routine
  // that has ended.
  maRingAnimations[ring] = {};
}

// The cosine is moved from the range -1 to 1 into 0 to 1, which gives a scale between 0.2 and 3.2,
// or a tenth of that for an inactive ring. A ring without a material is skipped.
void Atom::ShellFresnelUpdate(bool lActive, int ring) {
  Material* material = GameFlow::current().shellRing(ring).material;
  if (!material) return;
  const float pulse = (std::cos(kfRingPhaseStep * float(ring) + Time::timeSinceLevelLoad()) + 1) / 2;
  material->SetFloat("_FresnelScale", Lerp(0.2f, 3.2f, pulse) * (lActive ? 1 : 0.1f));
}

}  // namespace Zorvane
