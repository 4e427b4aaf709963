// The touch edition's build screen: it carries the dragged particle between the buckets and the atom.
#pragma once

#include <array>

#include "engine/core/run_statics.h"
#include "engine/ui.h"
#include "simulation/particles/subatomic_particle.h"
#include "toolkit/ui/view_controller.h"

namespace Zorvane {

class Atom;
class DiscoveryPane;
class ParticleBucketController;
class UIAtom;

class MainUIController : public ViewController {
 public:
  static constexpr size_t PARTICLE_BUCKETS_COUNT = 3;
  using Buckets = std::array<Ref<ParticleBucketController>, PARTICLE_BUCKETS_COUNT>;  // By kind.

  void OnCreate() override { sInstance = this; }
  void OnFrame() override;
  void OnDisable() override;

  void SetAtom(Atom& atom, UIAtom& uiAtom);

  static Ref<DiscoveryPane> discoveryPane() { return sInstance ? sInstance->_discoveryPane : nullptr; }
  static bool canStartTutorial() { return maParticleBuckets.front() && discoveryPane(); }

  static const Buckets& buckets() { return maParticleBuckets; }
  static void AddParticleBucket(ParticleBucketController& bucket);
  // Leaves only this bucket usable, and makes it glow.
  static void HighlightParticleBucket(SubatomicParticle::Types type);
  static void SetAllParticleBucketsInteractable(bool interactable);

  // Shows or hides the flat view of the atom and the card's captions. Lifting drops what is held.
  static void SetPointerDown(bool isDown);
  static void PickUpParticleFromAtom();
  static void PickUpParticleFromParticleBucket(SubatomicParticle::Types type);
  static void DropParticle() { SetPointerDown(false); }
  static bool isHoldingParticle() { return sInstance && sInstance->mbIsHoldingParticle; }

  // Adds one particle, or lets the atom refuse it.
  static void Offer(Atom& atom, SubatomicParticle::Types type);

  Ref<DiscoveryPane> _discoveryPane;

 private:
  void hold(SubatomicParticle::Types type, bool fromAtom);
  void drop();

  static inline Ref<MainUIController> sInstance;
  // The buckets are not part of the screen, and stay when it is swapped for a turn.
  static inline Buckets maParticleBuckets;
  Ref<Atom> mAtom;
  Ref<UIAtom> mUIAtom;
  bool mbIsHoldingParticle = false;
  bool mbParticleTakenFromAtom = false;
  SubatomicParticle::Types meParticleType = SubatomicParticle::Types::None;
};

// Turns presses on the touch surface over the atom into pick-ups and drops.
class InterfaceController : public Component {
 public:
  void OnStart() override;
  void OnFrame() override;

  static void setInteractable(bool interactable) { sbInteractable = interactable; }
  static void OnPointerDown() { sbPointerIsDown = true; }
  static void OnPointerUp() { sbPointerIsDown = false; }

 private:
  static inline bool sbInteractable = true;
  static inline bool sbPointerIsDown = false;
  static inline bool sbPointerIsDownCache = false;
  static inline const bool sbSetPerRun = RunStatics::ResetBy([] {
    sbInteractable = true;
    sbPointerIsDown = sbPointerIsDownCache = false;
  });
};

// The touch surface.
class InterfaceButton : public Button {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDisable() override;
};

}  // namespace Zorvane
