// The one atom that the player builds. It owns the counts, decides which changes are allowed, and once a
// frame turns them into an element and isotope, shells, a discovery, or a countdown that ends in a decay.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "simulation/atom/electron_shell.h"
#include "simulation/elements/element.h"
#include "simulation/particles/atomic_constituents.h"
#include "simulation/rendering/atom_renderable.h"

namespace Zorvane {

class ElectronsController;
class Flash;
class ParticleExplosion;
inline namespace Audio {
class AtomAudioController;
}

class Atom : public Component {
 public:
  using Types = SubatomicParticle::Types;

  // Seconds of game time.
  static constexpr float DECAY_TIME_MIN = 10;
  static constexpr float DECAY_TIME_MAX = 30;
  static constexpr int ELECTRON_SHELLS_MAX = ElectronShell::MAX_ELECTRON_SHELLS;

  Atom();

  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  // Starts afresh, without sparks. The counts must be those of an atom that can exist.
  void Initialise(AtomicConstituents constituents);
  // As the neutral atom of the element's most stable isotope.
  void Initialise(Element& element);

  // A negative count removes. Refusing an isotope that does not exist also sets off an explosion.
  bool CanAcceptParticleModification(Types particleType, int count);
  bool AddParticlesSafely(Types particleType, int count);
  bool RemoveParticlesSafely(Types particleType, int count) {
    return AddParticlesSafely(particleType, -count);
  }
  // Without any check.
  bool AddParticles(Types particleType, int count);
  // The sound and the shake of a refused drop.
  void RejectParticle();

  AtomicConstituents constituents() const { return mConstituents; }
  int GetParticleCount(Types type) const { return mConstituents.GetParticleCount(type); }
  int charge() const { return mConstituents.charge(); }
  int mass() const { return mConstituents.mass(); }

  // It follows a change of the counts in the next frame step. An error before Initialise.
  Element& element() const;
  Period halfLifePeriod() const;
  std::string isotopeSymbol() const;  // "12C"
  std::string isotopeName() const;    // "Carbon-12"
  std::string ToString() const;

  bool isDecaying() const { return mbIsDecaying; }
  float totalDecayTime() const { return mfTotalDecayTime; }
  // The fraction of the countdown that has passed; 0 when stable.
  float instability() const { return mfInstability; }

  std::span<const ElectronShell> electronShells() const { return maElectronShells; }
  int occupiedElectronShells() const { return miOccupiedElectronShells; }
  // Makes a ring's glow pulse: at full strength if `lActive`, else at a tenth.
  static void ShellFresnelUpdate(bool lActive, int ring);
  // The local scale of a ring that is fully grown.
  static Vec3 RingScale(int ring);

  // Null while the atom is disabled.
  const AtomRenderable* renderable() const { return mAtomRenderable ? &*mAtomRenderable : nullptr; }
  Nucleus& nucleus() const { return *_nucleus; }
  AtomAudioController& audioController() const { return *_audioController; }
  // Of a drawn nucleon if `positive`, else of a drawn electron.
  Vec3 GetParticleWorldPosition(int index, bool positive) const;

  Ref<Nucleus> _nucleus;
  Ref<ElectronsController> electronsController;
  Ref<Flash> flash;
  Ref<NoiseController> noiseController;
  MaterialPtr hadronsMaterial;
  Ref<AtomAudioController> _audioController;

 private:
  // What differs from the last frame.
  struct Changes {
    bool protons, neutrons, electrons;
  };
  struct RingAnimation {
    RoutineId routine{};
    std::optional<bool> growing;  // Unset when the ring is at rest.
  };

  void restartAs(Element& element);
  void playSparks(Changes changes);
  void playOneShot(std::string_view clipPath);
  void explode();

  void refresh(Changes changes, bool isForced);
  void tintSky() const;
  void reachElement(bool isRestored);
  void announceElement();

  void startCountdown(Period period);
  void countDown();
  void decay();
  std::optional<Types> shedParticle();

  void refreshElectrons();
  void fillElectronShells(int electrons);
  void settleRing(int ring);
  Routine scaleOverTime(bool lActive, float time, int ring);

  AtomicConstituents mConstituents;
  AtomicConstituents mConstituentsCache;
  AudioClipPtr mElementNameClip;
  AudioClipPtr mElementDescClip;
  bool mbIsDecaying = false;
  float mfTotalDecayTime = 0;
  float mfTimeUntilDecay = 0;
  float mfInstability = 0;
  Element* mElement = nullptr;  // The element table lives for the whole run.
  const Isotope* mIsotope = nullptr;
  std::optional<AtomRenderable> mAtomRenderable;
  std::vector<ElectronShell> maElectronShells;
  int miOccupiedElectronShells = 0;
  std::array<RingAnimation, ELECTRON_SHELLS_MAX> maRingAnimations;
  int64_t mInGameLifetime = 0;  // Frames.
  bool mbAtomNeedsRefreshing = false;
  Ref<ParticleExplosion> mParticleExplosion;
};

}  // namespace Zorvane
