/*
 * Turns the atom's state into sound, polled once a frame. Electron voices have sources of their
 * own and are set up again when the electron count changes, while Geiger clicks and impacts share
 * a single source, where a new sound replaces the one before. OnStart has to collect the sources
 * before any voice can be set up. For the clicks, determineState settles the state first and
 * updateGeigerCounter then acts on it.
 */
#include "simulation/audio/atom_audio_controller.h"

#include <algorithm>

#include "engine/core.h"
#include "simulation/atom/atom.h"

namespace Zorvane {
inline namespace Audio {
namespace {
// Clips of any length are pitched to last this long, before the speed-up for surplus electrons.
constexpr float kfPassSeconds = 0.72f;  // One orbit.
constexpr float kfPassVolume = 0.02f;
}  // namespace

void AtomAudioController::OnEnable() {
  // Until OnStart has run there are no sources to set up, so the first set of voices is left to
  // it.
  if (mbHasStarted) updateElectronPasses(atom->constituents().electrons());
}

void AtomAudioController::OnStart() {
  mAudioSource = sceneObject().Require<AudioSource>();
  maElectronSources = electronSourceObject->GetAll<AudioSource>();
  // Runs parallel to maElectronSources: entry i is the base pitch of source i.
  maElectronsPitch.resize(maElectronSources.size());
  mConstituentsCache = atom->constituents();
  updateElectronPasses(mConstituentsCache.electrons());
  mbHasStarted = true;
}

void AtomAudioController::OnFrame() {
  determineState();
  updateGeigerCounter();

  const AtomicConstituents counts = atom->constituents();
  // Setting up the voices stops and restarts them all, so it is done only when the count has
  // changed.
  if (counts.electrons() != mConstituentsCache.electrons()) updateElectronPasses(counts.electrons());
  mConstituentsCache = counts;
  for (size_t i = 0; i < maElectronSources.size(); ++i) {
    if (maElectronSources[i]->isPlaying())
      maElectronSources[i]->pitch = maElectronsPitch[i] * Time::timeScale();
  }
}

// A force of 0 plays at volume 0.2 and pitch 1.2, a force of 1 at volume 1 and pitch 0.8. The clip
// is found by the number of the enumerator, so the order of ImpactTypes must match that of
// `impacts`.
void AtomAudioController::PlayImpact(ImpactTypes type, float force) {
  play(impacts[int(type)], Lerp(0.2f, 1.0f, force), Lerp(1.2f, 0.8f, force));
}

// RadioactiveStart lasts only until updateGeigerCounter runs in the same frame. An atom that is
// already Radioactive keeps its state, as going back to the start would reset the click timer in
// each frame.
void AtomAudioController::determineState() {
  if (atom->instability() == 0) {
    meState = States::Stable;
  } else if (meState != States::Radioactive) {
    meState = States::RadioactiveStart;
  }
}

void AtomAudioController::updateGeigerCounter() {
  if (meState == States::RadioactiveStart) {
    meState = States::Radioactive;
    // Waits before the first click instead of clicking as soon as the atom turns unstable.
    waitForNextClick();
  } else if (meState == States::Radioactive && mGeigerTimer.IsFinished(mfGeigerDelay)) {
    play(geigerCounter, 1, 1);
    waitForNextClick();
  }
}

// The gap shrinks as instability rises, and a random share lengthens it so that the clicks are not
// regular. With a countdown of 16 seconds the longest gap is 2; at instability 0.5 that becomes
// 1.025, and a random value of 0.5 stretches it to about 1.28.
void AtomAudioController::waitForNextClick() {
  const float longest = atom->totalDecayTime() / GEIGER_CLICK_DECAY_TIME_FACTOR;
  mfGeigerDelay =
      Lerp(longest, GEIGER_CLICK_TIME_MIN, atom->instability()) * (1 + Random::value() * RANDOM_DEVIATION);
  mGeigerTimer.Reset();
}

// One voice for each electron, evenly staggered; electrons beyond the last voice make them all faster.
void AtomAudioController::updateElectronPasses(int electrons) {
  const int sources = int(maElectronSources.size());
  const int voices = std::min(electrons, sources);
  // 0 when there are exactly as many electrons as sources and 1 at the greatest number of
  // electrons, where the pitch reaches PITCH_SHIFT_MAX.
  const float excess =
      InverseLerp(float(sources), AtomicConstituents::MAX_PROTONS_ELECTRONS, float(electrons));
  const float speed = Lerp(PITCH_SHIFT_DEFAULT, PITCH_SHIFT_MAX, excess);

  // All of them stop, since a smaller atom needs fewer voices and the loop below touches only
  // those in use.
  for (const Ref<AudioSource>& source : maElectronSources) source->Stop();
  for (int i = 0; i < voices; ++i) {
    const AudioClipPtr& clip = electronPasses.at(Random::Between(0, int(electronPasses.size())));
    // A clip of 1.44 seconds gets pitch 2 and so passes in 0.72. This base pitch is kept without
    // the time scale, which OnFrame multiplies in afresh each frame.
    maElectronsPitch[i] = clip->length() / kfPassSeconds * speed;
    AudioSource& source = *maElectronSources[i];
    source.clip = clip;
    source.pitch = maElectronsPitch[i];
    source.volume = kfPassVolume;
    source.setTime(kfPassSeconds * float(i) / float(voices) / maElectronsPitch[i]);
    source.Play();
  }
}

void AtomAudioController::play(const AudioClipPtr& clip, float volume, float pitch) {
  mAudioSource->clip = clip;
  mAudioSource->volume = volume;
  mAudioSource->pitch = pitch;
  mAudioSource->Play();
}

}  // namespace Audio
}  // namespace Zorvane
