/*
 * Keeps a list of playbacks that run on the real-time clock, and lends them voices while there is
 * a mixer. The methods of AudioSource add and remove entries. Audio::Update, once a frame, moves
 * the positions and drops what has finished, then steers the voices of the rest and mixes. The
 * clocks run before the check for a mixer, so isPlaying() and time() go on working without sound.
 * The list is shared static state without a lock; opening the speakers runs on another thread and
 * hands its mixer over through a future.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <future>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace Engine {
namespace {

constexpr float kfEffectsUnderSpeech = 0.55f;
constexpr float kfLevelChangePerSecond = 5;

// One run through a clip, whether or not there is anything to hear it on.
struct Playback {
  // Not owned. advanceClocks sets it to null to mark an entry as finished, and erases that entry
  // before it returns.
  AudioSource* source = nullptr;
  AudioClipPtr clip;
  bool isOneShot = false;
  float volumeScale = 1;
  double position = 0;  // Seconds into the clip.
  double startsAt = 0;  // Real time.
  float level = -1;     // What giving way to speech leaves of it; negative until first heard.
  // Spoken, and a later narration has begun: it is not heard again.
  bool isOvertaken = false;
  // Null until a mixer is open and has a voice to give; steerVoices asks again each frame while it
  // is.
  Voice* voice = nullptr;

  bool loops() const { return source->loop && !isOneShot; }
  bool hasBegun() const { return startsAt <= Time::preciseUnscaledTime(); }
};

std::vector<Playback> saPlaybacks;
std::future<Mixer::Speakers> sOpening;
std::unique_ptr<Mixer> sMixer;
std::span<const float> saLastMix;

Playback* clipPlaybackOf(const AudioSource* source) {
  const auto found = std::ranges::find_if(saPlaybacks, [&](const Playback& playback) {
    return playback.source == source && !playback.isOneShot;
  });
  return found == saPlaybacks.end() ? nullptr : &*found;
}

// Forgets the voice as soon as it starts to fade, because the mixer gives it to another sound once
// it is free.
void silence(Playback& playback) {
  if (playback.voice) std::exchange(playback.voice, nullptr)->FadeOut();
}

template <class Matches>
void stopIf(Matches matches) {
  // The voices are let go first, since after the erasing nothing here could reach them to fade
  // them out.
  for (Playback& playback : saPlaybacks) {
    if (matches(playback)) silence(playback);
  }
  std::erase_if(saPlaybacks, matches);
}

void start(Playback playback, float delay) {
  if (!playback.clip || playback.clip->isSilent() || !playback.source->isActiveAndEnabled()) return;
  playback.startsAt = Time::preciseUnscaledTime() + std::max(0.0f, delay);
  saPlaybacks.push_back(std::move(playback));
}

float speedOf(const AudioSource& source) { return std::max(0.0f, source.pitch); }

void advanceClocks() {
  for (Playback& playback : saPlaybacks) {
    const double sinceStart = Time::preciseUnscaledTime() - playback.startsAt;
    // Counts only the part of the frame after the start: a playback begun 0.01 s ago in a frame of
    // 0.016 s moves 0.01 s times the speed, and one still waiting moves 0.
    playback.position +=
        std::clamp<double>(sinceStart, 0, Time::unscaledDeltaTime()) * speedOf(*playback.source);
    // Keeps a loop from ever reaching its end below: 2.5 s into a 2 s clip becomes 0.5. The length
    // is above 0 because start() refuses silent clips.
    if (playback.loops()) playback.position = std::fmod(playback.position, playback.clip->length());
    if (playback.position < playback.clip->length()) continue;
    // The speakers run a little behind the clock.
    if (playback.voice) playback.voice->PlayOut();
    playback.source = nullptr;
  }
  std::erase_if(saPlaybacks, [](const Playback& playback) { return !playback.source; });
}

const Playback* latestSpeech() {
  const Playback* latest = nullptr;
  for (const Playback& playback : saPlaybacks) {
    if (!playback.clip->isSpoken() || !playback.hasBegun()) continue;
    if (!latest || playback.startsAt >= latest->startsAt) latest = &playback;
  }
  return latest;
}

void giveWayTo(const Playback* speech, Playback& playback) {
  const bool givesWay = speech && speech != &playback;
  // An interrupted sentence that came back after a short one would start in its middle.
  playback.isOvertaken |= givesWay && playback.clip->isSpoken();
  const float wanted = playback.isOvertaken ? 0 : givesWay ? kfEffectsUnderSpeech : 1;
  // The first level is reached at once, as no target is more than 2 away from -1. Later ones
  // glide: from 1 to 0.55 at 5 a second takes 0.09 s.
  const float most = playback.level < 0 ? 2 : kfLevelChangePerSecond * Time::unscaledDeltaTime();
  playback.level += Clamp(wanted - playback.level, -most, most);
}

Vec3 directionOf(const AudioSource& source) {
  const Ref<Camera> listener = source.isPositioned ? Camera::main() : nullptr;
  if (!listener) return {};
  const Transform& head = listener->transform();
  return Normalised(head.InverseTransformDirection(source.transform().position() - head.position()));
}

void steerVoices() {
  const Playback* speech = latestSpeech();
  for (Playback& playback : saPlaybacks) {
    if (!playback.hasBegun()) continue;
    giveWayTo(speech, playback);
    if (!playback.voice) {
      // A start that fell within this frame is heard from its first sample.
      const bool isNew = playback.startsAt < Time::preciseUnscaledTime() &&
                         playback.position <= Time::unscaledDeltaTime() * speedOf(*playback.source);
      playback.voice = sMixer->Start(*playback.clip, isNew ? 0 : playback.position, playback.loops());
    }
    if (!playback.voice) continue;
    const AudioSource& source = *playback.source;
    playback.voice->Steer({Clamp01(source.volume * playback.volumeScale) * playback.level, speedOf(source),
                           playback.loops(), directionOf(source)});
  }
}

}  // namespace

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::PlayDelayed(float realSeconds) {
  stopIf([this](const Playback& playback) { return playback.source == this && !playback.isOneShot; });
  start({.source = this, .clip = clip, .position = std::exchange(mfStartTime, 0.0f)}, realSeconds);
}

void AudioSource::PlayOneShot(const AudioClipPtr& shot, float volumeScale) {
  start({.source = this, .clip = shot, .isOneShot = true, .volumeScale = volumeScale}, 0);
}

void AudioSource::Stop() {
  stopIf([this](const Playback& playback) { return playback.source == this; });
}

bool AudioSource::isPlaying() const { return std::ranges::count(saPlaybacks, this, &Playback::source) > 0; }

float AudioSource::time() const {
  const Playback* playback = clipPlaybackOf(this);
  return playback ? float(playback->position) : mfStartTime;
}

void AudioSource::setTime(float seconds) {
  seconds = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0;
  if (Playback* playback = clipPlaybackOf(this)) {
    // Without its voice, the playback gets a new one from steerVoices, started at the new
    // position.
    silence(*playback);
    playback->position = seconds;
  } else {
    mfStartTime = seconds;
  }
}

std::vector<std::string> Audio::playingPaths() {
  std::vector<std::string> paths;
  paths.reserve(saPlaybacks.size());
  for (const Playback& playback : saPlaybacks) paths.push_back(playback.clip->path());
  return paths;
}

std::span<const float> Audio::lastMix() { return saLastMix; }

void Audio::Open(Output output) {
  if (output == Output::None) return;
  Mixer::HushLibraries();
  if (output == Output::Speakers) {
    sOpening = std::async(std::launch::async, Mixer::OpenSpeakers);
  } else {
    sMixer = Mixer::OpenLoopback(kiLoopbackRate);
  }
}

void Audio::Update() {
  // A wait of zero only asks, so a slow device does not hold up the frame. get() leaves the future
  // invalid, so each opening is taken over once.
  if (sOpening.valid() && sOpening.wait_for(std::chrono::seconds{0}) == std::future_status::ready) {
    Mixer::Speakers speakers = sOpening.get();
    sMixer = std::move(speakers.mixer);
    if (!sMixer) Log::Notice("no sound: {}; the game plays on silent", speakers.whyNone);
  }
  advanceClocks();
  if (!sMixer) return;
  steerVoices();
  saLastMix = sMixer->Update(Time::unscaledDeltaTime());
}

void Audio::Close() {
  // The playbacks point to voices inside the mixer and the last mix is a view of its memory, so
  // both go before it. Dropping a future from std::async waits for an opening that is still under
  // way.
  saPlaybacks.clear();
  saLastMix = {};
  sOpening = {};
  sMixer.reset();
}

}  // namespace Engine
