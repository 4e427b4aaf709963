// The headset player's hand: takes a particle from the cloud, the nucleus or the electrons with the
// controller's ray, carries it, and fuses it or lets it go. Without a headset it does nothing. The static
// operations act on the scene's manager, and are harmless until it has started.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/math/shapes.h"
#include "simulation/particles/subatomic_particle.h"
#include "simulation/selection/selection_ray_cast.h"

namespace Zorvane {

class Atom;
class SelectedParticleController;

class SelectionManager : public Component {
 public:
  using Types = SubatomicParticle::Types;
  enum class States { Idle, Selecting, HoldingParticle, ParticleDropped, ExplosionDropped };

  // Degrees per frame. A faster swing into the nucleus fuses.
  static constexpr float RAY_SWEEP_DELTA_THRESHOLD = 1;

  void OnStart() override { sInstance = this; }
  void OnFrame() override;
  void OnLateFrame() override;

  static void setSelectionTriggerDown(bool down);
  static Ray selectionRay() { return sInstance ? sInstance->mSelectionRay : Ray{}; }
  static void setSelectionRay(Ray ray);
  // The atom has refused a change with an explosion, which takes the held particle with it, whatever the
  // value.
  static void setDropExplodedParticle(bool drop);
  // The nucleus has been touched.
  static void ImpactSelectionWithNucleus();

  static States state() { return sInstance ? sInstance->meState : States::Idle; }
  static bool isSelecting() { return state() == States::Selecting; }
  static bool isHolding() { return state() == States::HoldingParticle; }
  static Types selectedParticle() { return sInstance ? sInstance->meSelectedParticle : Types::None; }
  static bool selectionRayHasHit() { return sInstance && sInstance->mbSelectionRayHasHit; }
  static SelectionRayCast selectionRayCast() {
    return sInstance ? sInstance->mSelectionRayCast : SelectionRayCast{};
  }
  // From the ray's origin to the nucleus.
  static float distanceFromAtom();
  // An error without a manager.
  static SelectedParticleController& particleController();

  Ref<SelectedParticleController> selectedParticleController;

 private:
  // A contact is reported up to this many frames after the swing that caused it.
  static constexpr int kiContactDelayFrames = 3;

  void measureSweep();
  void forgetSweep();
  void releaseParticle();
  void dropParticle();
  void combineRayTests();
  void trySelecting();
  void takeFromAtom(Types kind);
  void impact();

  static inline Ref<SelectionManager> sInstance;

  bool mbSelectionTriggerDown = false;
  Ray mSelectionRay;
  bool mbSelectionRayHasHit = false;
  SelectionRayCast mSelectionRayCast;
  Types meSelectedParticle = Types::None;
  bool mbSelectingFromNucleus = false;
  Vec3 mvRayDirectionCache;
  std::array<float, kiContactDelayFrames> maRecentSweeps{};
  float mfRayAngleDelta = 0;  // The largest of them.
  bool mbHasRemovedFromNucleus = false;
  States meState = States::Idle;
  Ref<Atom> mAtom;
};

}  // namespace Zorvane
